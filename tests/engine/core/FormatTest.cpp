/*
 * Checks composite formatting through tables of patterns and expected texts, then the patterns
 * that must throw, and finally the variants that fall back or return nothing instead of throwing.
 */
#include "engine/core/Format.h"

#include <gtest/gtest.h>

#include <limits>

namespace tapgrove {
namespace {

enum class Fruit { Berry };

TEST(Format, FillsPlaceholders)
{
    struct Case {
        const char* format;
        FormatArg arg;
        const char* text;
    };
    // Several rows pin down rounding. Halves go away from zero, so 2.5 gives 3. The double nearest
    // to 2.675 lies slightly below it, yet must give 2.68, and -0.001 must lose its sign once it
    // rounds to 0. Width counts characters, so a three-byte character is padded with two spaces to
    // reach 3.
    const Case cases[] = {
        {"Day {0}", 3, "Day 3"},
        {"第{0}天 {0}", 12, "第12天 12"},
        {"{{{0}}}", "a", "{a}"},
        {"{0}", 0.1f, "0.1"},
        {"{0}", 2.0, "2"},
        {"{0}", true, "True"},
        {"{0}", Fruit::Berry, "Berry"},
        {"{0:0.##}", 1.5f, "1.5"},
        {"{0:0.##}", 8, "8"},
        {"{0:0.##}", 2.675, "2.68"},
        {"{0:0.##}", 99.999, "100"},
        {"{0:0.##}", -0.001, "0"},
        {"{0:0.##}", 1e-30, "0"},
        {"{0:0.#}", (1 - 0.8f) * 100, "20"},
        {"{0:0.0#}", -0.05, "-0.05"},
        {"{0:0}", 2.5, "3"},
        {"{0:00}", 7, "07"},
        {"{0:#,##0}", 1e21, "1,000,000,000,000,000,000,000"},
        {"{0:x0.#}", 1.25, "x1.3"},
        {"{0:0%}", 0.5, "50%"},
        {"{0:P0}", 0.15f, "15%"},
        {"{0:P0}", 0.005, "1%"},
        {"{0:P}", 1, "100.00%"},
        {"{0:F1}", 1234.56, "1234.6"},
        {"{0:N0}", std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
        {"{0:D3}", -5, "-005"},
        {"{0:P0}", "text", "text"},
        {"{0:0.#}", -std::numeric_limits<float>::infinity(), "-Infinity"},
        {"{0:0.#}", std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {"[{0,3}][{0,-3}]", "天", "[  天][天  ]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Format(c.format, c.arg), c.text) << c.format;
    EXPECT_EQ(Format("{1}-{0}", 1, std::string("b")), "b-1");
}

TEST(Format, RefusesWhatIsMalformedOrAbsurd)
{
    // One argument is passed, so "{1}" is out of range. The huge widths, precisions and indexes
    // must be refused too, not overflow or fill memory.
    for (const char* format : {"{", "}", "{0", "0}", "{}", "{a}", "{1}", "{-0}", "{0{0}}", "{0,}", "{0,-}", "{0:Q}",
                               "{0:D}", "{0:what}", "{0,999999999}", "{0:F999999999}", "{99999999999999999999}"})
        EXPECT_THROW(Format(format, 1.5), FormatError) << format;
}

TEST(Format, FallsBackWhenBlankOrInvalid)
{
    EXPECT_EQ(FormatOr("Day {0}", "{0}", 4), "Day 4");
    EXPECT_EQ(FormatOr(" ", "{0}", 4), "4");
    EXPECT_EQ(FormatOr("Day {1}", "{0}", FormatArgs{4}), "4");
    // When the fallback cannot be formatted either, it is returned as it stands.
    EXPECT_EQ(FormatOr("Day {1}", "Day {1}", 4), "Day {1}");
    EXPECT_EQ(TryFormat("{0}"), std::nullopt);
}

} // namespace
} // namespace tapgrove

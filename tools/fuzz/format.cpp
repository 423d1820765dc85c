// Format strings, against arguments of every kind.

#include "engine/core/Format.h"

#include "fuzz/Fuzzing.h"

#include <limits>

void tapgrove::Fuzz(std::string_view input)
{
    using Double = std::numeric_limits<double>;
    static const FormatArgs args{42,
                                 -0.995,
                                 "语言",
                                 std::numeric_limits<std::int64_t>::min(),
                                 2.5f,
                                 Double::max(),
                                 Double::denorm_min(),
                                 Double::quiet_NaN(),
                                 0,
                                 -Double::infinity()};

    const std::optional<std::string> text = TryFormat(input, args);
    // An empty `text` is unequal to any input, so refusing a text without braces fails here too.
    if (input.find_first_of("{}") == std::string_view::npos)
        Require(text == input, "a text without braces was changed");
    // The fallback "{0}" prints the first argument, so a refused format must give exactly "42" and
    // none of the input.
    if (!text)
        Require(FormatOr(input, "{0}", args) == "42", "a bad format did not fall back");
}

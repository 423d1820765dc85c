/*
 * Checks the edges of the small numeric, random and text helpers: ties, overflow, empty ranges and
 * broken UTF-8.
 */
#include "engine/core/Math.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>

namespace tapgrove {
namespace {

TEST(Math, RoundsHalvesToEvenAndSaturates)
{
    struct Case {
        double value;
        int rounded;
    };
    // Ties go to the even neighbour, so 2.5 gives 2 but 7.5 gives 8. NaN becomes 0.
    for (const Case& c : {Case{0.5, 0}, Case{2.5, 2}, Case{7.5, 8}, Case{-1.5, -2}, Case{1e30, INT_MAX},
                          Case{-1e30, INT_MIN}, Case{NAN, 0}})
        EXPECT_EQ(RoundToInt(c.value), c.rounded) << c.value;
    EXPECT_EQ(SaturatingAdd(INT_MAX, 1), INT_MAX);
    EXPECT_EQ(SaturatingSubtract(INT_MIN, 1), INT_MIN);
    EXPECT_EQ(SaturatingMultiply(-70000, 70000), INT_MIN);
}

TEST(Random, WholeRangesLeaveOutTheirMaximum)
{
    RandomStream stream(7);
    std::set<int> seen;
    // With four possible values, 200 draws make it practically certain that each turns up.
    for (int i = 0; i < 200; ++i)
        seen.insert(stream.Range(-1, 3));
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
    EXPECT_EQ(stream.Range(5, 5), 5);
}

TEST(Strings, CountsCharactersAndNotBytes)
{
    EXPECT_EQ(FirstCharacters("a草地b", 2), "a草");
    // The first two bytes of a three-byte character. Both are consumed for a single replacement
    // character, so a loop over the text still ends.
    std::string_view cutShort = "\xe8\x8d";
    EXPECT_EQ(PopCodePoint(cutShort), U'\ufffd');
    EXPECT_TRUE(cutShort.empty());
}

} // namespace
} // namespace tapgrove

/*
 * Checks dates written from ticks of 100 nanoseconds: 42 ticks past the second appear as .0000042.
 */
#include "engine/platform/Dates.h"

#include <gtest/gtest.h>

namespace tapgrove {
namespace {

TEST(Dates, TicksCountFromTheYearOne)
{
    const std::int64_t leapDay = Dates::UnixEpoch + 1709211909 * Dates::TicksPerSecond + 42;
    EXPECT_EQ(Dates::Iso8601(leapDay), "2024-02-29T13:05:09.0000042Z");
    EXPECT_EQ(Dates::CompactDate(leapDay), "20240229");
    EXPECT_EQ(Dates::Iso8601(1), "0001-01-01T00:00:00.0000001Z");
}

} // namespace
} // namespace tapgrove

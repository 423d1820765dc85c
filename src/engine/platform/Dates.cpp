/*
 * Gives the current moment and turns tick counts into text. Both formatters move a count to the
 * Unix epoch and split it at UTC midnight through DaysOf, while UtcNow follows the virtual start
 * once SetAppStart has stored one, and the system clock otherwise.
 */
#include "engine/platform/Dates.h"

#include "engine/core/AppLocal.h"
#include "engine/core/Time.h"

#include <fmt/core.h>

#include <chrono>
#include <optional>

namespace tapgrove::Dates {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>;

struct VirtualCalendar {
    std::optional<std::int64_t> appStart;
};

std::chrono::days DaysOf(std::int64_t ticks)
{
    // Rounding down, not towards zero, keeps moments before 1970 on their own day: one tick before
    // the epoch falls on day -1, and Iso8601 still gets a time of day that is not negative.
    return std::chrono::floor<std::chrono::days>(Ticks(ticks - UnixEpoch));
}

std::string DateText(std::int64_t ticks, std::string_view separator)
{
    const std::chrono::year_month_day date{std::chrono::sys_days(DaysOf(ticks))};
    return fmt::format("{1:04}{0}{2:02}{0}{3:02}", separator, static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
}

} // namespace

std::int64_t UtcNow()
{
    if (const auto& start = AppLocal<VirtualCalendar>().appStart)
        return *start + static_cast<std::int64_t>(Time::RealNow() * TicksPerSecond);
    return UnixEpoch + std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void SetAppStart(std::int64_t ticks)
{
    AppLocal<VirtualCalendar>().appStart = ticks;
}

std::string Iso8601(std::int64_t ticks)
{
    const std::chrono::hh_mm_ss<Ticks> time(Ticks(ticks - UnixEpoch) - DaysOf(ticks));
    return fmt::format("{}T{:02}:{:02}:{:02}.{:07}Z", DateText(ticks, "-"), time.hours().count(),
                       time.minutes().count(), time.seconds().count(), time.subseconds().count());
}

std::string CompactDate(std::int64_t ticks)
{
    return DateText(ticks, "");
}

} // namespace tapgrove::Dates

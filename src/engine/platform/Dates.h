#pragma once

#include <cstdint>
#include <string>

/// Moments in UTC, as ticks: units of 100 nanoseconds since 1 January of the year 1.
namespace tapgrove::Dates {

inline constexpr std::int64_t TicksPerSecond = 10'000'000;
inline constexpr std::int64_t UnixEpoch = 621'355'968'000'000'000;

std::int64_t UtcNow();
/// For the engine, on a virtual clock: `UtcNow` is from now on `ticks` plus the app's real time.
void SetAppStart(std::int64_t ticks);

/// "2024-02-29T13:05:09.1234567Z"
std::string Iso8601(std::int64_t ticks);
/// "20240229"
std::string CompactDate(std::int64_t ticks);

} // namespace tapgrove::Dates

#pragma once

#include "PelluxSDK/Scripts/Patterns/SdkManagerLog.h"
#include "engine/scene/Routine.h"

#include <functional>

// Small things that all of the ad code needs.

namespace tapgrove::Pellux {

/// Log lines that are written only with `AD_DEBUG_LOG_ENABLE`. Main thread only.
struct AdLog : SdkManagerLog<AdLog> {
    static constexpr std::string_view LogPrefix{};
    /// False without the SDK.
    static bool IsDebugLogEnabled();
};

/// Waits in steps of `Clock` (`Seconds` or `RealSeconds`) until the condition holds or the steps add up to `budget`.
/// Counting steps keeps the time that the app spends under a full-screen ad out of the budget.
template <class Clock>
Routine PollUntil(std::function<bool()> condition, double budget, double step)
{
    constexpr double Rounding = 1e-5;
    for (; budget > Rounding && !condition(); budget -= step)
        co_await Clock(step);
}

/// The remote number of seconds, unless that is below 1.
double RemoteSecondsOr(std::string_view key, float setting);

} // namespace tapgrove::Pellux

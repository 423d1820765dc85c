#pragma once

#include "PelluxSDK/Scripts/Data/AdData.h"
#include "PelluxSDK/Scripts/Patterns/SdkManagerLog.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <memory>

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

/// A condition that holds once a show has been answered. The answer may come after its asker has given up on it.
class ShowWatch {
public:
    Data::ShowDone OnDone() const
    {
        return Data::ShowDone::Unbound([flag = isDone](Data::AdShowStatus) { *flag = true; });
    }

    bool operator()() const { return *isDone; }

private:
    std::shared_ptr<bool> isDone = std::make_shared<bool>(false);
};

/// The remote number of seconds, unless that is below 1.
double RemoteSecondsOr(std::string_view key, float setting);

} // namespace tapgrove::Pellux

/*
 * Holds events for an adapter whose service is not ready, up to a fixed number, and writes its
 * debug lines.
 */
#include "PelluxSDK/Scripts/Managers/Analytics/AnalyticsAdapter.h"

#include "PelluxSDK/Scripts/Managers/DataSdkManager.h"
#include "PelluxSDK/Scripts/Utilities/SdkEventUtils.h"

namespace tapgrove::Pellux {

bool AnalyticsAdapter::IsDebugLogEnabled()
{
    return DataSdkManager::Analytics::IsDebugLogEnabled();
}

void AnalyticsAdapter::QueueEvent(std::string_view eventName, const EventParams& paramValues)
{
    // The earliest events are kept: with 100 waiting, the 101st is dropped, until
    // `TakeQueuedEvents` empties the queue.
    if (_queuedEvents.size() < LimitQueuedEvents) {
        _queuedEvents.push_back({std::string(eventName), paramValues});
        return;
    }
    SdkLogger::LogWarning(
        fmt::format("{}:LogEvent: QueuedEvents has reached the limit of {}", Type().name, LimitQueuedEvents));
}

void AnalyticsAdapter::Trace(std::string_view label, std::string_view eventName, const EventParams& paramValues)
{
    if (IsDebugLogEnabled())
        SdkLogger::Log(fmt::format("{}{}", label, SdkEventUtils::ConvertEventToString(eventName, paramValues)));
}

void AnalyticsAdapter::TraceOutcome(std::string_view label) const
{
    // An outcome that is still empty also reads as failed, since only a set true equals true.
    LogDebug(fmt::format("{} {}", label, isInitialized == true ? "succeeded" : "failed"));
}

} // namespace tapgrove::Pellux

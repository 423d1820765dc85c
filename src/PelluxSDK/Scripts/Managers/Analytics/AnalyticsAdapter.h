#pragma once

#include "PelluxSDK/Scripts/Data/EventParams.h"
#include "PelluxSDK/Scripts/Patterns/SdkInitializable.h"
#include "PelluxSDK/Scripts/Patterns/SdkManagerLog.h"
#include "engine/scene/Component.h"

namespace tapgrove::Pellux {

/// What the two adapters share: their debug switch, and a bounded queue for the events that come before the service is
/// ready.
class AnalyticsAdapter : public Component, public SdkInitializable, public SdkManagerLog<AnalyticsAdapter> {
public:
    static constexpr std::size_t LimitQueuedEvents = 100;

    static constexpr std::string_view LogPrefix{};
    static bool IsDebugLogEnabled();

protected:
    struct QueuedEvent {
        std::string EventName;
        EventParams Params;
    };

    /// A full queue drops the event, with a warning in the name of the adapter's class.
    void QueueEvent(std::string_view eventName, const EventParams& paramValues);
    std::vector<QueuedEvent> TakeQueuedEvents() { return std::exchange(_queuedEvents, {}); }

    /// Writes a debug line of `label` and the event.
    static void Trace(std::string_view label, std::string_view eventName, const EventParams& paramValues);
    /// Writes a debug line of `label` and whether the initialisation has succeeded.
    void TraceOutcome(std::string_view label) const;

private:
    std::vector<QueuedEvent> _queuedEvents;
};

} // namespace tapgrove::Pellux

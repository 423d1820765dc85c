#pragma once

#include "PelluxSDK/Scripts/Data/EventParams.h"

/// Turns the ad hub's events into analytics: an event for each step of a load or a show, the ad counters, and revenue,
/// which is checked before it is passed on.
namespace tapgrove::Pellux::AdsManagerTrackingEvent {

/// Listens to the given formats until the app ends; a second call would double every event.
void Initialize(bool isBannerActive, bool isIntersActive, bool isRewardActive, bool isOpenAdActive,
                bool isNativeActive);

/// Whole seconds, but at least 1 for any time above 0.
int RoundTime(float seconds);

void LogEvent(std::string_view eventName, const EventParams& parameters, bool isParamHasNumber = false);
void LogEvent(std::string_view eventName, std::string_view paramName, const ParamValue& paramValue,
              bool isParamHasNumber = false);

} // namespace tapgrove::Pellux::AdsManagerTrackingEvent

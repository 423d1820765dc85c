#pragma once

#include "PelluxSDK/Scripts/Data/EventParams.h"

/// Events as texts for debug lines.
namespace tapgrove::Pellux::SdkEventUtils {

/// `name {"count": 3, "status": "ok"}`, or the bare name without parameters.
std::string ConvertEventToString(std::string_view eventName, const EventParams& paramValues);
std::string ConvertDicParamsToString(const EventParams& dicParams);

} // namespace tapgrove::Pellux::SdkEventUtils

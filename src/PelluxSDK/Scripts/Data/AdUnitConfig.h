#pragma once

#include "PelluxSDK/Scripts/Data/AdEnums.h"
#include "engine/content/FieldList.h"

namespace tapgrove::Pellux::Data {

/// One authored ad unit.
struct AdUnitConfig {
    static void Describe(Fields<AdUnitConfig>& fields);

    const std::string& AdUnitId() const { return AdUnitIdAndroid; }
    AdUnitConfig Clone() const { return *this; }

    std::string Name;
    std::string AdUnitIdAndroid;
    std::string AdUnitIdiOS;
    AdUnitType Type = AdUnitType::OpenAd;
    AdUnitSize Size = AdUnitSize::None;
    bool IsPreload = false;
    bool IsReloadAfterShow = false;
    bool IsReloadIfFail = false;
    /// Caps the exponent of the retry back-off, not the number of retries.
    int MaxRetryAttempts = 0;
    AdUnitPosition Position = AdUnitPosition::Top;
    /// In dp: the offset from the preset position, or the place itself for `Custom`.
    float X = 0;
    float Y = 0;
    bool IsCollapsible = false;
    int TimeRefresh = 0;
    /// Keeps a custom-placed MREC inside the safe area.
    bool IsSupportNotch = false;
    /// On a small screen an MREC takes its preset position.
    bool IsAutoOptimizePos = true;
};

} // namespace tapgrove::Pellux::Data

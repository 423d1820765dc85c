#pragma once

#include "PelluxSDK/Scripts/Data/AdEnums.h"

#include <string_view>

namespace tapgrove::Pellux {

/// What tells the four formats apart in the ad-unit engine: their remote switch and their words in the log.
struct AdFormat {
    /// Of `OpenAd`, `Banner`, `Interstitial` or `Reward`.
    static const AdFormat& Of(Data::AdUnitType type);

    bool (*isRemoved)();
    std::string_view name;
    std::string_view loaded;
    std::string_view error;
    std::string_view content;
};

} // namespace tapgrove::Pellux

/*
 * Keeps one constant row of switch and log words for each ad format and looks it up by the
 * format's enum value.
 */
#include "PelluxSDK/Scripts/Managers/Ads/AdFormat.h"

#include "PelluxSDK/Scripts/Managers/DataSdkManager.h"

#include <array>

namespace tapgrove::Pellux {

const AdFormat& AdFormat::Of(Data::AdUnitType type)
{
    static constexpr std::array<AdFormat, 4> Formats{{
        {DataSdkManager::IsRemoveOpenAd, "OpenAd", "loaded an ad", "error :", "content"},
        {DataSdkManager::IsRemoveBanner, "Banner", "loaded an ad", "error :", "content"},
        {DataSdkManager::IsRemoveInters, "Interstitial", "loaded", "error:", "full screen content"},
        {DataSdkManager::IsRemoveReward, "Rewarded", "loaded", "error:", "full screen content"},
    }};
    // Rows have to stay in enum order; `at` throws `std::out_of_range` for a value past the fourth
    // row.
    return Formats.at(static_cast<std::size_t>(type));
}

} // namespace tapgrove::Pellux

/*
 * Registers the SDK's ad components with the engine's type table in two groups: first the ads
 * manager and its three network managers, then the components that put breaks, covers and
 * collapsible banners on the screen. A component missing from both lists is not registered here.
 */
#include "PelluxSDK/Scripts/AdTypes.h"

#include "PelluxSDK/Scripts/Components/Ads/AdBreak.h"
#include "PelluxSDK/Scripts/Components/Ads/AdBreakObject.h"
#include "PelluxSDK/Scripts/Components/Ads/BannerBackground.h"
#include "PelluxSDK/Scripts/Components/Ads/BannerCollapsiable.h"
#include "PelluxSDK/Scripts/Components/Ads/MrecLayoutAdjuster.h"
#include "PelluxSDK/Scripts/Managers/Ads/Admob/AdmobNetworkManager.h"
#include "PelluxSDK/Scripts/Managers/Ads/AdsManager.h"
#include "PelluxSDK/Scripts/Managers/Ads/IronSource/IronSourceNetworkManager.h"
#include "PelluxSDK/Scripts/Managers/Ads/MAX/MaxNetworkManager.h"
#include "engine/content/Types.h"

namespace tapgrove::Pellux {

void RegisterAdTypes()
{
    Types::AddComponents<AdsManager, AdmobNetworkManager, IronSourceNetworkManager, MaxNetworkManager>();
    Types::AddComponents<AdBreak, AdBreakObject, BannerBackground, BannerCollapsiable, MrecLayoutAdjuster>();
}

} // namespace tapgrove::Pellux

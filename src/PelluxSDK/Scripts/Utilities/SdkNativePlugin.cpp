/*
 * Answers both calls without a plugin: one with a fixed height, the other through the engine's
 * platform layer.
 */
#include "PelluxSDK/Scripts/Utilities/SdkNativePlugin.h"

#include "engine/platform/Application.h"

namespace tapgrove::Pellux::SdkNativePlugin {

float GetAdmobAdaptiveBannerHeight(int /*widthInDp*/)
{
    constexpr float SmallestHeight = 50;
    return SmallestHeight;
}

bool OpenWifiSetting()
{
    return Application::OpenNetworkSettings();
}

} // namespace tapgrove::Pellux::SdkNativePlugin

#pragma once

/// The two calls that the SDK makes to a phone's own system.
namespace tapgrove::Pellux::SdkNativePlugin {

/// In dp, for a banner of that width; below 1 means the screen's. Only the Android plugin class
/// `com.pellux.plugin.NativePlugin` can work it out, so here it is the height that a failed call gives.
float GetAdmobAdaptiveBannerHeight(int widthInDp = -1);

/// Opens the system's network settings. False, with a warning logged, where there are none.
bool OpenWifiSetting();

} // namespace tapgrove::Pellux::SdkNativePlugin

#pragma once

// The enumerations that the ad code and the settings share. Their numbers are reported to services: keep the order.

namespace tapgrove::Pellux::Data {

enum class AdNetwork { None, Admob, IronSource, AppLovin };

enum class AdUnitType { OpenAd, Banner, Interstitial, Reward, InterstitialReward, Native, NativeCustom };

/// A `Banner` unit of size `MREC` is an MREC unit.
enum class AdUnitSize { None, Adaptive, MREC, Banner, IABBanner, Leaderboard };

enum class AdUnitPosition {
    Top,
    Bottom,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    Center,
    LeftCenter,
    RightCenter,
    Custom
};

/// The load state of a unit.
enum class AdStatus { NotLoaded, Loading, Loaded, WaitedToRetryLoad, Showing, Showed };

/// The result of a show request.
enum class AdShowStatus {
    ShowOk,
    LoadFailed,
    ShowFailed,
    NoInternet,
    AdExpired,
    AdNotAvailable,
    RemoveAd,
    AdUnitNotInit,
    AdUnitNotExists,
    NoMediation,
    AdBusyLoading,
    AdBusyShowing,
    LoadTimeOut,
    SdkNotInit,
    NotPassRequire,
};

} // namespace tapgrove::Pellux::Data

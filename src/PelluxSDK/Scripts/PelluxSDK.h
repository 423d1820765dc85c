#pragma once

#include "PelluxSDK/Scripts/Patterns/SdkMonoSingleton.h"

namespace tapgrove::Pellux {

class AdsManager;
class AnalyticsManager;
class AppTrackingManager;
class FacebookManager;
class GoogleUmpManager;
class RemoteConfigManager;
class TiktokManager;

/// The SDK's root: it settles consent and the tracking permission, then starts the managers in a fixed order. Each
/// reports its own outcome; one that is missing is skipped with an error.
class PelluxSDK : public SdkMonoSingleton<PelluxSDK> {
public:
    static void Describe(Fields<PelluxSDK>& fields);
    void OnStart() override;

    /// For a host that has switched `SDK_AUTO_INIT` off.
    void InitSDK();

private:
    Routine CoInitSDK();

    Ref<AnalyticsManager> _analyticsManager;
    Ref<AppTrackingManager> _appTrackingManager;
    Ref<GoogleUmpManager> _googleUmpManager;
    Ref<RemoteConfigManager> _remoteConfigManager;
    Ref<AdsManager> _adsManager;
    Ref<FacebookManager> _facebookManager;
    Ref<TiktokManager> _tiktokManager;
};

} // namespace tapgrove::Pellux

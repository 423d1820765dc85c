/*
 * Runs the SDK's start-up as one routine: ask for consent and the tracking permission, wait a
 * limited time if consent was asked for, show the consent form if ads still may not be requested,
 * then start the managers. OnStart launches it when auto-init is on; otherwise the host calls
 * InitSDK. A manager reference may be empty, so each is tested before use.
 */
#include "PelluxSDK/Scripts/PelluxSDK.h"

#include "PelluxSDK/Scripts/Managers/Ads/AdsManager.h"
#include "PelluxSDK/Scripts/Managers/AnalyticsManager.h"
#include "PelluxSDK/Scripts/Managers/AppTrackingManager.h"
#include "PelluxSDK/Scripts/Managers/DataSdkManager.h"
#include "PelluxSDK/Scripts/Managers/FacebookManager.h"
#include "PelluxSDK/Scripts/Managers/GoogleUmpManager.h"
#include "PelluxSDK/Scripts/Managers/RemoteConfigManager.h"
#include "PelluxSDK/Scripts/Managers/TiktokManager.h"
#include "engine/content/Fields.h"

namespace tapgrove::Pellux {

namespace {

template <class Manager>
bool IsPresent(const Ref<Manager>& manager)
{
    if (!manager)
        SdkLogger::LogError(fmt::format("PelluxSDK: {} is missing and was skipped", TypeName(typeid(Manager))));
    return manager;
}

/// A manager that fails does not keep the later ones from starting.
template <class Manager>
void Start(const Ref<Manager>& manager)
{
    if (IsPresent(manager))
        Log::Guarded([&] { manager->Initialize(); });
}

} // namespace

void PelluxSDK::Describe(Fields<PelluxSDK>& fields)
{
    fields.Add("_analyticsManager", &PelluxSDK::_analyticsManager);
    fields.Add("_appTrackingManager", &PelluxSDK::_appTrackingManager);
    fields.Add("_googleUmpManager", &PelluxSDK::_googleUmpManager);
    fields.Add("_remoteConfigManager", &PelluxSDK::_remoteConfigManager);
    fields.Add("_adsManager", &PelluxSDK::_adsManager);
    fields.Add("_facebookManager", &PelluxSDK::_facebookManager);
    fields.Add("_tiktokManager", &PelluxSDK::_tiktokManager);
}

void PelluxSDK::OnStart()
{
    if (DataSdkManager::IsSdkAutoInit())
        InitSDK();
}

void PelluxSDK::InitSDK()
{
    StartRoutine(CoInitSDK());
}

Routine PelluxSDK::CoInitSDK()
{
    // Shared, because a consent answer may come after this routine has given up on it.
    const auto isUmpUpdated = std::make_shared<bool>(false);
    // IsPresent comes last, so a missing manager is reported only when its step is switched on.
    const bool askConsent = DataSdkManager::IsSdkAutoUmp() && IsPresent(_googleUmpManager);
    if (askConsent)
        _googleUmpManager->UpdateConsentStatus({this, [isUmpUpdated] { *isUmpUpdated = true; }});
    if (DataSdkManager::IsSdkAutoAtt() && !AppTrackingManager::IsRequestAuthorized() && IsPresent(_appTrackingManager))
        _appTrackingManager->RequestAuthorization();

    if (askConsent) {
        constexpr float TimeWaitStep = 0.05f;
        float timeOut = 5;
        // Both answers together end the wait early; otherwise it gives up after about 100 steps of
        // 0.05 s, or 5 s. The time is counted in steps, not measured, so late resumptions stretch
        // it.
        while ((!*isUmpUpdated || !AppTrackingManager::IsRequestAuthorized()) && timeOut > 0) {
            timeOut -= TimeWaitStep;
            co_await Seconds(TimeWaitStep);
        }
        // The form is not awaited: the managers below are started while it may still be loading or
        // open.
        if (!GoogleUmpManager::CanRequestAds() && IsPresent(_googleUmpManager))
            _googleUmpManager->LoadShowConsent();
    }

    // Analytics goes first because remote configuration fetches only once the analytics service
    // has an outcome. Start does not wait for that outcome.
    Start(_analyticsManager);
    Start(_remoteConfigManager);
    Start(_adsManager);
    Start(_facebookManager);
    Start(_tiktokManager);
}

} // namespace tapgrove::Pellux

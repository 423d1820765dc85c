/*
 * Polls the connection in a routine and makes the popup match it. A pass reads the device's
 * network state, at longer intervals confirms it with a server request, and then compares the
 * result with what is on the screen. Opening and hiding are a pair: one dismisses banners and
 * pauses the game, the other restores both.
 */
#include "PelluxSDK/Scripts/Components/InternetChecker.h"

#include "PelluxSDK/Scripts/Components/InternetCheckerObject.h"
#include "PelluxSDK/Scripts/Managers/Ads/AdsManager.h"
#include "PelluxSDK/Scripts/Managers/DataSdkManager.h"
#include "PelluxSDK/Scripts/Managers/RemoteConfigManager.h"
#include "PelluxSDK/Scripts/Utilities/SdkLogger.h"
#include "PelluxSDK/Scripts/Utilities/SdkUtils.h"
#include "engine/content/Fields.h"
#include "engine/platform/Http.h"

namespace tapgrove::Pellux {

namespace {

using Settings = DataSdkManager::NetworkChecker;

constexpr float OfflineIntervalSeconds = 0.15f;
constexpr HttpOptions ProbeOptions{.timeoutSeconds = 5};
constexpr int NoContent = 204;

} // namespace

void InternetChecker::Describe(Fields<InternetChecker>& fields)
{
    fields.Add("_probeUrl", &InternetChecker::_probeUrl);
}

bool InternetChecker::IsActive()
{
    return Settings::IS_ENABLE() && RemoteConfigManager::GetBoolean("internet_checker_active", true);
}

void InternetChecker::StartCheck(float timeDelay)
{
    if (Instance())
        Instance()->StartInternetCheck(timeDelay);
}

void InternetChecker::StopCheck()
{
    if (Instance())
        Instance()->StopInternetCheck();
}

void InternetChecker::ClosePopup()
{
    if (Instance())
        Instance()->HideNoInternetPopup();
}

void InternetChecker::Initialize()
{
    // An inactive checker is not marked as initialized, so a later call can still make the popup
    // once the switches are on.
    if (_isInitialized || !IsActive())
        return;
    _isInitialized = true;
    _popupNoInternet = SdkUtils::InstantiateTemplate<InternetCheckerObject>(Settings::NOTIFY_TEMPLATE(), Owner());
    HideNoInternetPopup();
}

void InternetChecker::StartInternetCheck(float timeDelay)
{
    Initialize();
    if (!_popupNoInternet) {
        if (IsActive())
            SdkLogger::LogError("InternetCheck: popupNoInternet is null");
    } else if (_coInternetCheck) {
        StopInternetCheck();
    } else if (IsActive()) {
        _coInternetCheck = StartRoutine(InternetCheckLoop(timeDelay));
    }
}

void InternetChecker::StopInternetCheck()
{
    _coInternetCheck.Stop();
    HideNoInternetPopup();
}

void InternetChecker::OpenNoInternetPopup()
{
    if (!_popupNoInternet)
        return;
    AdsManager::DismissInternetBannerMRecs();
    _gamePause.Pause();
    _popupNoInternet->Owner().SetActive(true);
}

void InternetChecker::HideNoInternetPopup()
{
    if (!_popupNoInternet)
        return;
    AdsManager::RestoreInternetBannerMRecs();
    _gamePause.Resume();
    _popupNoInternet->Owner().SetActive(false);
}

// Acts only on a difference, so banners and the pause are not touched on every pass. A popup
// closed by hand while the device is still offline comes back on the next pass.
void InternetChecker::UpdatePopupStatus()
{
    const bool isShown = _popupNoInternet && _popupNoInternet->Owner().IsActiveSelf();
    if (IsNetworkReachable() && isShown)
        HideNoInternetPopup();
    else if (!IsNetworkReachable() && !isShown)
        OpenNoInternetPopup();
}

Routine InternetChecker::InternetCheckLoop(float timeDelay)
{
    if (timeDelay > 0)
        co_await Seconds(timeDelay);

    const bool probesServer = Settings::SERVER_ENABLE();
    // The first pass probes at once.
    float sinceProbe = Settings::INTERVAL_REMOTE();
    while (true) {
        // A failed probe counts for its own pass only.
        _isServerReachable = true;
        _isReachable = SdkUtils::IsNetworkReachable();
        // Adds up nominal intervals, not measured time. With 2 seconds local and 10 remote, the
        // first pass reaches 12 and probes, and the next probe comes five passes later. An offline
        // pass adds the full 2 although it waits only 0.15 seconds.
        sinceProbe += Settings::INTERVAL_LOCAL();
        if (probesServer && _isReachable && sinceProbe >= Settings::INTERVAL_REMOTE()) {
            sinceProbe = 0;
            co_await PingGoogle();
        }
        UpdatePopupStatus();
        // Real time, because the open popup pauses the game, and a game-time wait would never see
        // the network return.
        co_await RealSeconds(_isReachable ? Settings::INTERVAL_LOCAL() : OfflineIntervalSeconds);
    }
}

Routine InternetChecker::PingGoogle()
{
    const HttpRequest request = Http::Head(_probeUrl, ProbeOptions);
    co_await request;
    // A sign-in page that answers 200 in the server's place therefore counts as no connection.
    _isServerReachable = request.Response().status == NoContent;
}

} // namespace tapgrove::Pellux

/*
 * Handles the two app-open moments: the splash ad at launch and the ad shown when the user comes
 * back to the app. The splash part picks a format from remote values, loads its unit and waits for
 * it within a time-out. The return part starts from the pause event: a pause stores the time, and
 * a resume checks the conditions and runs a routine that covers the screen, loads, shows and
 * cleans up.
 */
#include "PelluxSDK/Scripts/Components/InternetChecker.h"
#include "PelluxSDK/Scripts/Components/SplashLoadingLite.h"
#include "PelluxSDK/Scripts/Managers/Ads/AbstractNetworkManager.h"
#include "PelluxSDK/Scripts/Managers/Ads/AdSupport.h"
#include "PelluxSDK/Scripts/Managers/Ads/AdsManager.h"
#include "PelluxSDK/Scripts/Managers/DataSdkManager.h"
#include "PelluxSDK/Scripts/Managers/RemoteConfigManager.h"
#include "engine/core/AppLocal.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"

namespace tapgrove::Pellux {

namespace {

using Data::AdUnitType;
using Settings = DataSdkManager::IaaSettings;

constexpr double Step = 0.05;

// Starts as false, so no return ad appears until `SetCanShowBackOpenAd(true)` is called.
struct ReturnAd {
    bool isAllowed = false;
};

} // namespace

bool AdsManager::IsShowSplashAd(AdUnitType& adType, std::string& adName)
{
    // Both outputs are set before any refusal, so a false result leaves the open-ad format and an
    // empty name, not the caller's old values.
    adType = AdUnitType::OpenAd;
    adName.clear();
    if (DataSdkManager::UserData::SessionCount() < RemoteConfigManager::GetLong("ad_splash_show_from_session"))
        return false;

    // Zero selects an open ad and any other value an interstitial; the removal switch tested next
    // is that of the chosen format.
    const bool isInterstitial = static_cast<std::int32_t>(RemoteConfigManager::GetLong("ad_splash_type")) != 0;
    if (isInterstitial ? DataSdkManager::IsRemoveInters() : DataSdkManager::IsRemoveOpenAd())
        return false;
    adType = isInterstitial ? AdUnitType::Interstitial : AdUnitType::OpenAd;
    adName = isInterstitial ? Settings::SplashIntersName() : Settings::SplashOpenAdName();
    return true;
}

AbstractFullScreenAd* AdsManager::LoadSplashAd()
{
    AdUnitType adType{};
    std::string adName;
    if (!IsShowSplashAd(adType, adName))
        return nullptr;

    const auto load = [](AbstractNetworkManager* network, AbstractFullScreenAd* unit) {
        // A unit implies an adapter, since the look-up gives null without one, so `network` needs
        // no test of its own.
        if (unit)
            network->Load(*unit);
        return unit;
    };
    return adType == AdUnitType::OpenAd ? load(OpenAdNetwork(), GetOpenAdByName(adName))
                                        : load(IntersNetwork(), GetInterstitialByName(adName));
}

Routine AdsManager::CoPreloadSplashAd()
{
    const double timeOut = RemoteConfigManager::GetDouble("ad_splash_load_time_out", Settings::SplashAdLoadTimeout());
    // Only waits for readiness and shows nothing. With a time-out of 5 seconds it tests up to 100
    // times; without a unit it returns at once.
    if (const Ref<AbstractFullScreenAd> unit = LoadSplashAd())
        co_await PollUntil<Seconds>([unit] { return unit->IsReadyToShow(); }, timeOut, Step);
}

bool AdsManager::IsCanShowBackOpenAd()
{
    return AppLocal<ReturnAd>().isAllowed;
}

void AdsManager::SetCanShowBackOpenAd(bool value)
{
    AppLocal<ReturnAd>().isAllowed = value;
}

void AdsManager::OnAppPaused(bool paused)
{
    AdLog::LogDebug(paused ? "Game Pause" : "Game Resume");
    if (paused) {
        _timeAppPaused = Time::RealNow();
    } else {
        // The flag is read before it is cleared. In the other order, coming back from a
        // full-screen ad would count as a return to the app and bring up another ad.
        ShowReturnOpenAdIfReady();
        _isShowingFullAd = false;
    }
}

void AdsManager::ShowReturnOpenAdIfReady()
{
    // With a remote interval of 30, an absence of 20 seconds shows nothing and one of 30 does. The
    // overlay is a condition too, because the routine uses it without a test.
    const double timeAway = Time::RealNow() - _timeAppPaused;
    if (IsCanShowBackOpenAd() && !_isReturnOpenAdShowing && !DataSdkManager::IsRemoveOpenAd() && !_isShowingFullAd &&
        _openAdNetwork && timeAway >= RemoteConfigManager::GetDouble("ad_openad_time_interval_show") &&
        Settings::LiteSplashLoading()) {
        // Raised before the routine starts, so another resume during its waits cannot start a
        // second one.
        _isReturnOpenAdShowing = true;
        StartRoutine(CoShowReturnOpenAd());
    }
}

Routine AdsManager::CoShowReturnOpenAd()
{
    constexpr float LoadSeconds = 10;
    constexpr float ShowSeconds = 3;
    InternetChecker::StopCheck();
    if (_bannerNetwork)
        _bannerNetwork->DismissOpenBannerMRecs();
    const Ref<SplashLoadingLite> overlay = Settings::LiteSplashLoading();
    overlay->Show(LoadSeconds);
    Application::UnloadUnusedAssets();

    if (const Ref<AbstractOpenAd> unit = GetOpenAdByName()) {
        _openAdNetwork->Load(*unit);
        co_await PollUntil<RealSeconds>([unit] { return unit->IsReadyToShow(); }, LoadSeconds, Step);
        // Tested again because the wait also ends when its budget runs out.
        if (unit->IsReadyToShow()) {
            const ShowWatch show;
            ShowOpenAd("return_game", unit->Config.Name, show.OnDone());
            // If no answer comes within 3 seconds of steps, the clean-up below goes ahead anyway.
            co_await PollUntil<RealSeconds>(show, ShowSeconds, Step);
        }
    }

    // Every path arrives here: no unit, not loaded in time, or shown. The clean-up undoes the
    // steps above, so an early return before it would leave banners dismissed and the internet
    // check stopped.
    if (overlay)
        overlay->Hide();
    _isReturnOpenAdShowing = false;
    if (_bannerNetwork)
        _bannerNetwork->RestoreOpenBannerMRecs();
    InternetChecker::StartCheck(0);
}

} // namespace tapgrove::Pellux

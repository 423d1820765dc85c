/*
 * Runs a timed loop that interrupts the game with an interstitial. OnStart builds the countdown
 * overlay only while the feature is active, and the loop does not start without that overlay.
 * After each period the loop asks the ads gate and the ad unit, then hands over to CoBreak, which
 * freezes time, counts down, requests the ad and waits.
 */
#include "PelluxSDK/Scripts/Components/Ads/AdBreak.h"

#include "PelluxSDK/Scripts/Components/Ads/AdBreakObject.h"
#include "PelluxSDK/Scripts/Managers/Ads/AdSupport.h"
#include "PelluxSDK/Scripts/Managers/Ads/AdsManager.h"
#include "PelluxSDK/Scripts/Managers/Ads/Units/AbstractFullScreenAd.h"
#include "PelluxSDK/Scripts/Managers/DataSdkManager.h"
#include "PelluxSDK/Scripts/Managers/RemoteConfigManager.h"
#include "PelluxSDK/Scripts/Utilities/SdkUtils.h"
#include "engine/core/Format.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/TimeScalePause.h"

namespace tapgrove::Pellux {

namespace {

using Settings = DataSdkManager::IaaSettings;

constexpr std::string_view AdPlacement = "ad_break";

} // namespace

bool AdBreak::IsActive()
{
    return Settings::AdBreakEnable() && RemoteConfigManager::GetBoolean("ad_break_active", true) &&
           !DataSdkManager::IsRemoveInters();
}

void AdBreak::OnStart()
{
    if (!IsActive())
        return;
    _adBreak = SdkUtils::InstantiateTemplate<AdBreakObject>(Settings::AdBreakTemplate(), Owner());
    SetOverlayShown(false);
    if (Settings::AdBreakAutoStart())
        StartAutoAd();
}

void AdBreak::StartAutoAd()
{
    // CoBreak uses the overlay unchecked, so this test is what keeps it from a null reference.
    if (_coMain || !_adBreak)
        return;
    IsPaused = false;
    _coMain = StartRoutine(CoAutoAd());
}

void AdBreak::StopAutoAd()
{
    _coMain.Stop();
    AdLog::LogDebug("AdBreak: Stop");
}

void AdBreak::SetOverlayShown(bool shown) const
{
    if (_adBreak)
        _adBreak->Owner().SetActive(shown);
}

Routine AdBreak::CoAutoAd()
{
    AdLog::LogDebug("AdBreak: Start");
    const Ref<AbstractInterstitial> unit = AdsManager::GetInterstitialByName(Settings::AdBreakAdInterName());
    if (!unit) {
        AdLog::LogDebug(Format("AdBreak: Stop [Inter {0}] [AdBreakObject {1}]", !unit, !_adBreak));
        co_return;
    }
    const double period = RemoteSecondsOr("ad_break_time_show", Settings::AdBreakTimeShow());
    // With a period of 0 the loop would try again the moment it had finished a pass.
    if (period <= 0) {
        SdkLogger::LogWarning("AdBreak: No period is set, so there will be no breaks");
        co_return;
    }

    for (;;) {
        co_await Seconds(period);
        // A skipped pass still costs a whole period: at 60 seconds, clearing the flag at second 70
        // gives the next chance at 120.
        if (IsPaused)
            continue;
        std::string checkList;
        if (AdsManager::IsCanShowInterstitial(AdPlacement, checkList) && unit->IsReadyToShow()) {
            AdsManager::BannerCollapsibleDeactive();
            co_await CoBreak();
            AdsManager::BannerCollapsibleActive(Settings::BannerCollTimeShow());
            continue;
        }
        AdLog::LogDebug(Format("AdBreak: [Loaded {0}] {1}", unit->IsReadyToShow(), checkList));
        if (unit->IsStale())
            AdsManager::LoadInterstitial(unit->Config.Name);
    }
}

Routine AdBreak::CoBreak()
{
    TimeScalePause gamePause;
    gamePause.Pause();
    SetOverlayShown(true);
    // Runs on each way out, a stop in mid-countdown included. Without it the game would stay
    // frozen under the overlay.
    const ScopeExit endBreak([&] {
        gamePause.Resume();
        SetOverlayShown(false);
    });

    for (const char* count : {"3", "2", "1"}) {
        _adBreak->SetCountText(count);
        // Real time, because game time stands still here and a game-time wait would not end.
        co_await RealSeconds(1);
    }
    _adBreak->SetCountText("0");
    const ShowWatch show;
    AdsManager::ShowInterstitial(AdPlacement, {}, 0, show.OnDone());
    co_await PollUntil<RealSeconds>(show, 3, 0.25);
}

} // namespace tapgrove::Pellux

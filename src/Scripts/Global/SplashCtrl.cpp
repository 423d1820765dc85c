/*
 * Runs the splash as a chain of steps while the main menu is loaded. `Run` awaits them in order,
 * and each adds its share to the common `progress` behind the bar and the text: 0.30 + 0.25 + 0.10
 * + 0.10 + 0.25 = 1. The waits for the SDK and for ads have time limits, so a silent service
 * delays the start but does not hold it for ever. The object outlives the scene change that it
 * causes and destroys itself at the end.
 */
#include "Scripts/Global/SplashCtrl.h"

#include "PelluxSDK/Scripts/Managers/Ads/AdSupport.h"
#include "PelluxSDK/Scripts/Managers/Ads/AdsManager.h"
#include "PelluxSDK/Scripts/Managers/Ads/Units/AbstractFullScreenAd.h"
#include "PelluxSDK/Scripts/Managers/AnalyticsManager.h"
#include "PelluxSDK/Scripts/Managers/DataSdkManager.h"
#include "PelluxSDK/Scripts/Managers/RemoteConfigManager.h"
#include "PelluxSDK/Scripts/Utilities/SdkScreenUtils.h"
#include "Scripts/Global/GlobalManager.h"
#include "engine/content/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/match/menu/MainMenuController.h"

namespace tapgrove {
namespace {

using Pellux::AdsManager;
using Pellux::DataSdkManager;
using Pellux::RemoteConfigManager;

constexpr std::string_view AdPlacement = "splash_loading";

// Each answer is empty until it is known, then true or false. A failure also counts as an answer,
// so it ends the wait early.
bool HasSdkAnswered()
{
    return AdsManager::IsInitialized().has_value() && RemoteConfigManager::IsInitialized().has_value();
}

} // namespace

void SplashCtrl::Describe(Fields<SplashCtrl>& fields)
{
    fields.Add("_canvasScaler", &SplashCtrl::_canvasScaler);
    fields.Add("textProgress", &SplashCtrl::textProgress);
    fields.Add("progressBar", &SplashCtrl::progressBar);
}

void SplashCtrl::OnCreate()
{
    // `LoadMainMenu` changes the scene while `Run` is still going, so the owner has to survive
    // that.
    Owner().KeepAcrossScenes();
    Application::SetVSync(false);
    // Holds for the splash only; `Finish` sets the rate for play.
    Application::SetTargetFrameRate(30);
    if (_canvasScaler)
        _canvasScaler->SetMatch(Pellux::SdkScreenUtils::IsTablet() ? 0 : 1);
    ShowProgress(0);
    GlobalManager::SetSplashEnded(false);
    MainMenuController::SetSplashRunning(true);
}

int SplashCtrl::TargetFrameRateFor(float refreshRate)
{
    const int hertz = RoundToInt(refreshRate);
    // A 90 Hz screen gets 90, while 60, 120 and 144 Hz ones get 60. Rounding first lets 89.9 count
    // as 90.
    return hertz >= 90 && hertz < 120 ? 90 : 60;
}

Routine SplashCtrl::Run()
{
    const double startTime = Time::RealNow();
    // Stays off for the whole splash; `Finish` turns it on again.
    AdsManager::SetCanShowBackOpenAd(false);
    co_await Phase(0.30f, 15, HasSdkAnswered);
    co_await PreloadConsentMRec();
    co_await LoadMainMenu();
    co_await Phase(0.10f, 3);
    co_await LoadAndShowSplashAd();
    co_await Finish(startTime);
}

Routine SplashCtrl::PreloadConsentMRec()
{
    constexpr float Share = 0.25f;
    // Held by reference because `adName` may view its characters, and the lambda below reads them
    // over several frames.
    const std::string& setting = DataSdkManager::IaaSettings::SplashMRecAdName();
    const std::string_view adName = setting.empty() ? GlobalManager::AdMrecRightName : setting;
    if (DataSdkManager::UserData::IsAgeConsentSubmited() ||
        !RemoteConfigManager::GetBoolean("app_age_consent_active", true) || !AdsManager::GetMRecByName(adName)) {
        // A skipped step still takes its share, or the bar would end short of 100%.
        Advance(Share);
        co_return;
    }

    bool isLoadStarted = false;
    // The condition is never true, so the full 3 seconds pass. It serves as a check on each frame
    // that starts the load once, as soon as ads are ready.
    co_await Phase(Share, 3, [&] {
        if (AdsManager::IsInitialized() == true && !std::exchange(isLoadStarted, true))
            AdsManager::LoadMRec(adName);
        return false;
    });
}

Routine SplashCtrl::LoadMainMenu()
{
    Scene::Load(MainMenuController::SceneName);
    co_await NextFrame();
    DataSdkManager::PreloadTemplateResources();
    Advance(0.10f);
}

Routine SplashCtrl::LoadAndShowSplashAd()
{
    Pellux::Data::AdUnitType adType{};
    std::string adName;
    const bool isWanted = AdsManager::IsShowSplashAd(adType, adName);
    const Ref<Pellux::AbstractFullScreenAd> unit =
        AdsManager::IsInitialized() == true ? AdsManager::LoadSplashAd() : nullptr;
    // Without a unit the phase is over at once and its share is added in full.
    co_await Phase(0.25f, 5, [unit] { return !unit || unit->IsReadyToShow(); });
    // Stands before the early return, so it also runs when no splash ad is wanted.
    AdsManager::PreloadAdsManually();
    if (!isWanted)
        co_return;

    const Pellux::ShowWatch isShown;
    if (unit && unit->IsReadyToShow()) {
        if (adType == Pellux::Data::AdUnitType::OpenAd)
            AdsManager::ShowOpenAd(AdPlacement, adName, isShown.OnDone());
        else
            AdsManager::ShowInterstitialImmediately(AdPlacement, adName, isShown.OnDone());
    }
    // The wait ends with the ad's callback or after 3 seconds, whichever comes first.
    const double deadline = Time::UnscaledNow() + 3;
    co_await Until([&] { return isShown() || Time::UnscaledNow() >= deadline; });
}

Routine SplashCtrl::Finish(double startTime)
{
    Application::SetTargetFrameRate(TargetFrameRateFor(Screen::RefreshRate()));
    Pellux::AnalyticsManager::LogEvent("splash_loading_end", "duration", FloorToInt(Time::RealNow() - startTime));
    GlobalManager::SetSplashEnded(true);
    co_await NextFrame();

    AdsManager::SetCanShowBackOpenAd(true);
    MainMenuController::SetSplashRunning(false);
    // Destruction takes effect only at the end of the frame, so the splash is hidden before the
    // menu's animation starts.
    Owner().SetActive(false);
    if (auto* menu = Scene::Find<MainMenuController>())
        menu->PlayAnimMain();
    Owner().Destroy();
}

Routine SplashCtrl::Phase(float share, float seconds, std::function<bool()> isOver)
{
    // Draws progress on top of `progress` without changing it: 5 seconds into a 15 second phase
    // with share 0.30 the bar is 0.10 further. `Advance` then adds the whole share, also after an
    // early end.
    for (float spent = 0; spent < seconds && !(isOver && isOver()); spent += Time::Delta()) {
        ShowProgress(progress + share * spent / seconds);
        co_await NextFrame();
    }
    Advance(share);
}

void SplashCtrl::Advance(float share)
{
    progress += share;
    ShowProgress(progress);
}

// Either widget may be unset. The bar takes the fraction itself and the text a whole percentage,
// so 0.65 reads "Loading 65%".
void SplashCtrl::ShowProgress(float value) const
{
    if (textProgress)
        textProgress->SetText(Format("Loading {0}%", RoundToInt(value * 100)));
    if (progressBar)
        progressBar->SetFillAmount(value);
}

} // namespace tapgrove

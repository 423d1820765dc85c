#pragma once

#include "PelluxSDK/Scripts/Data/AdData.h"
#include "PelluxSDK/Scripts/Patterns/SdkMonoSingleton.h"
#include "engine/core/Event.h"

#include <optional>

namespace tapgrove::Pellux {

class AbstractBanner;
class AbstractFullScreenAd;
class AbstractInterstitial;
class AbstractNetworkManager;
class AbstractOpenAd;
class AbstractRewarded;
class AdBreak;
class AdmobNetworkManager;
class BannerBackground;
class BannerCollapsiable;
class IronSourceNetworkManager;
class MaxNetworkManager;

/// The one way to ads: it binds an adapter to each format, starts them, preloads, guards interstitials with the gate
/// and shows the return-to-app ad. An empty unit name means the format's first unit. Without a manager in the scene,
/// every format counts as having no adapter: its operations do nothing and its look-ups give null.
class AdsManager : public SdkMonoSingleton<AdsManager> {
public:
    static void Describe(Fields<AdsManager>& fields);
    void OnCreate() override;

    // Start-up: AdsManager.cpp

    /// Calling it again starts and wires nothing twice.
    void Initialize(Action onInitialized = {});
    /// Empty until there is an outcome; true once every adapter has reported, even a failure.
    static std::optional<bool> IsInitialized();
    /// Cleared each time it is raised.
    static Event<>& OnInitialized();

    /// The splash ad and then the units. Only the first call of this or of `PreloadAdsManually` does anything.
    void PreloadAllAds();
    static void PreloadAdsManually();

    AbstractNetworkManager* GetNetworkManager(Data::AdNetwork adNetwork) const;

    // The splash ad and the return-to-app ad: AdsManagerAppOpen.cpp

    /// Whether a splash ad is due, and if so its format and the name of its unit.
    static bool IsShowSplashAd(Data::AdUnitType& adType, std::string& adName);
    /// Starts loading the splash ad and gives its unit; null when none is due or there is no such unit.
    static AbstractFullScreenAd* LoadSplashAd();
    static bool IsCanShowBackOpenAd();
    static void SetCanShowBackOpenAd(bool value);

    // Full-screen ads: AdsManagerShows.cpp

    static void LoadOpenAd(std::string_view adName = {});
    static AbstractOpenAd* GetOpenAdByName(std::string_view adName = {});
    /// Without an adapter, neither form calls back.
    static void ShowOpenAd(std::string_view placement, std::string_view adName = {}, Data::ShowDone onAdShowDone = {});
    static void ShowOpenAd(std::string_view placement, float timeWaitToLoading, std::string_view adName,
                           Data::ShowDone onAdShowDone);

    static void LoadInterstitial(std::string_view adName = {});
    static AbstractInterstitial* GetInterstitialByName(std::string_view adName = {});
    /// The gate. `checkList` receives every reason for a refusal.
    static bool IsCanShowInterstitial(std::string_view placement, std::string& checkList);
    /// Answers `NotPassRequire`, inside the call, when the gate refuses. `onAdStartCallShow` runs when an ad is ready
    /// or may be waited for, and a ready one then shows after the delay.
    static void ShowInterstitial(std::string_view placement, std::string_view adName, float timeWaitToLoading,
                                 const Action& onAdStartCallShow, float delayAfterStartCallShow,
                                 Data::ShowDone onAdShowDone);
    static void ShowInterstitial(std::string_view placement, float timeWaitToLoading, const Action& onAdStartCallShow,
                                 float delayAfterStartCallShow, Data::ShowDone onAdShowDone);
    static void ShowInterstitial(std::string_view placement, const Action& onAdStartCallShow = {},
                                 float delayAfterStartCallShow = 0, Data::ShowDone onAdShowDone = {});
    /// Past the gate.
    static void ShowInterstitialImmediately(std::string_view placement, std::string_view adName = {},
                                            Data::ShowDone onAdShowDone = {});
    static void IncreaseStepInterstitial(int numStep = 1);

    static void LoadRewarded(std::string_view adName = {});
    static AbstractRewarded* GetRewardedByName(std::string_view adName = {});
    /// With `isUseInterBackup`, an interstitial stands in for an ad that could not be shown, and earns the reward.
    static void ShowRewarded(std::string_view placement, std::string_view adName, float timeWaitToLoading,
                             Data::RewardDone onAdShowDone, bool isUseInterBackup = false);
    static void ShowRewarded(std::string_view placement, Data::RewardDone onAdShowDone, bool isUseInterBackup = false);
    static void ShowRewarded(std::string_view placement, std::string_view adName, Data::RewardDone onAdShowDone,
                             bool isUseInterBackup = false);
    static void ShowRewarded(std::string_view placement, float timeWaitToLoading, Data::RewardDone onAdShowDone,
                             bool isUseInterBackup = false);

    static void AdBreakStart();
    static void AdBreakStop();
    static void AdBreakPause();
    static void AdBreakResume();

    // Banners and MRECs: AdsManagerViews.cpp

    static void LoadBanner(std::string_view adName = {});
    static AbstractBanner* GetBannerByName(std::string_view adName = {});
    static void ShowBanner(std::string_view placement, std::string_view adName = {});
    static void HideBanner(std::string_view adName = {});
    static void UpdateAdViewBanner(const Data::AdViewOptions& options) { UpdateAdViewBanner({}, options); }
    static void UpdateAdViewBanner(std::string_view adName, const Data::AdViewOptions& options);
    static void ResetAdViewBanner(std::string_view adName = {});

    static void LoadMRec(std::string_view adName = {});
    static AbstractBanner* GetMRecByName(std::string_view adName = {});
    static void ShowMRec(std::string_view placement, std::string_view adName = {});
    static void HideMRec(std::string_view adName = {});
    static void UpdateAdViewMRec(const Data::AdViewOptions& options) { UpdateAdViewMRec({}, options); }
    static void UpdateAdViewMRec(std::string_view adName, const Data::AdViewOptions& options);
    static void ResetAdViewMRec(std::string_view adName = {});

    static void HideAllBanner();
    /// These two also stop the collapsible banner.
    static void HideAllMrec();
    static void HideAllBannerMrec();

    /// Hides the views that are showing, and remembers them for the restore.
    static void DismissBannerMRecs();
    static void RestoreBannerMRecs();
    /// The same for the no-internet screen, which has a memory of its own.
    static void DismissInternetBannerMRecs();
    static void RestoreInternetBannerMRecs();

    static void BannerCollapsibleActive(float timeDelayShow = 0);
    static void BannerCollapsibleDeactive();
    static void ShowBannerBg(Data::AdUnitSize adBannerSize, Data::AdUnitPosition adPosition);
    static void HideBannerBg();

    static Vec2 GetBannerSizeInPx(Data::AdUnitSize adBannerSize);
    /// With the safe area's inset on the banner's side, unless that is ignored.
    static float GetBannerHeightInPx(Data::AdUnitSize adBannerSize, Data::AdUnitPosition adPosition,
                                     bool ignoreSafeArea = false);

private:
    /// What a field of the live manager refers to; null when there is no manager.
    template <class T>
    static T* Live(Ref<T> AdsManager::*field)
    {
        return Instance() ? (Instance().Get()->*field).Get() : nullptr;
    }

    static AbstractNetworkManager* BannerNetwork() { return Live(&AdsManager::_bannerNetwork); }
    static AbstractNetworkManager* IntersNetwork() { return Live(&AdsManager::_intersNetwork); }
    static AbstractNetworkManager* RewardNetwork() { return Live(&AdsManager::_rewardNetwork); }
    static AbstractNetworkManager* OpenAdNetwork() { return Live(&AdsManager::_openAdNetwork); }

    void InitializeCallbacks();
    Routine CoInitialize();
    Routine CoPreload(bool withSplashAd);
    Routine CoPreloadSplashAd();

    void OnFullAdRequested();
    void OnFullAdCompleted();
    Routine CoClearFullAdFlag();

    void OnAppPaused(bool paused);
    void ShowReturnOpenAdIfReady();
    Routine CoShowReturnOpenAd();

    Ref<AdmobNetworkManager> _admobManager;
    Ref<IronSourceNetworkManager> _ironSourceManager;
    Ref<MaxNetworkManager> _maxManager;
    Ref<BannerBackground> _bannerBackgroundCover;
    Ref<BannerCollapsiable> _bannerCollapsible;
    Ref<AdBreak> _adBreak;

    Ref<AbstractNetworkManager> _bannerNetwork;
    Ref<AbstractNetworkManager> _intersNetwork;
    Ref<AbstractNetworkManager> _rewardNetwork;
    Ref<AbstractNetworkManager> _openAdNetwork;
    Ref<AbstractNetworkManager> _nativeNetwork;

    RoutineHandle _coInitialize;
    bool _isHubWired = false;
    bool _isPreloadAdsStarted = false;
    /// A full-screen ad is on screen or has just closed.
    bool _isShowingFullAd = false;
    int _unansweredShows = 0;
    bool _isReturnOpenAdShowing = false;
    double _timeAppPaused = Data::NoTime;
    double _lastIntersDisplayedTime = Data::NoTime;
    double _lastRewardDisplayedTime = Data::NoTime;
};

} // namespace tapgrove::Pellux

#pragma once

#include "PelluxSDK/Scripts/Managers/Ads/AdsManagerCallbacks.h"
#include "PelluxSDK/Scripts/Managers/Ads/Units/AbstractBanner.h"
#include "PelluxSDK/Scripts/Managers/Ads/Units/AbstractFullScreenAd.h"
#include "PelluxSDK/Scripts/Patterns/SdkInitializable.h"
#include "PelluxSDK/Scripts/Utilities/SdkLogger.h"
#include "engine/scene/Component.h"

#include <memory>

namespace tapgrove::Pellux {

/// The ad-unit engine, and the base of every network's adapter: it keeps the units, loads and retries them, answers
/// show requests and turns the network's reports into the hub's events. An empty name means the format's first unit.
///
/// Any thread may call the look-ups, the full-screen shows and the reports; all else is for the main thread.
class AbstractNetworkManager : public Component, public SdkInitializable {
public:
    using Name = std::string_view;

    AbstractNetworkManager();
    void OnCreate() override;

    virtual std::string_view NetworkName() const = 0;
    /// An adapter that is not active builds no units.
    virtual bool IsActive() const = 0;
    /// An adapter runs this first, and then starts its network unless that has succeeded already.
    virtual void Initialize(Action onInitialized = {});
    virtual void OpenDebuggerMenu() {}
    /// Both are in dp; a width of -1 means the screen's.
    virtual float GetAdaptiveBannerHeight(int width) const = 0;

    // Look-ups, which give null for an unknown unit

    AbstractOpenAd* GetOpenAdByName(Name name) const { return ByName(_openAdList, name); }
    AbstractBanner* GetBannerByName(Name name) const { return ByName(_bannerAdList, name); }
    AbstractBanner* GetMRecByName(Name name) const { return ByName(_mrecAdList, name); }
    AbstractInterstitial* GetInterstitialByName(Name name) const { return ByName(_interAdList, name); }
    AbstractRewarded* GetRewardedByName(Name name) const { return ByName(_rewardAdList, name); }

    AbstractOpenAd* GetOpenAdById(std::string_view id) const { return ById(_openAdList, id); }
    AbstractBanner* GetBannerById(std::string_view id) const { return ById(_bannerAdList, id); }
    AbstractBanner* GetMRecById(std::string_view id) const { return ById(_mrecAdList, id); }
    AbstractInterstitial* GetInterstitialById(std::string_view id) const { return ById(_interAdList, id); }
    AbstractRewarded* GetRewardedById(std::string_view id) const { return ById(_rewardAdList, id); }

    // Loading: AbstractNetworkManagerLoads.cpp

    bool IsOpenAdReadyToShow(Name name) const;
    bool IsInterstitialReadyToShow(Name name) const;

    void LoadOpenAd(Name name) { LoadFound(GetOpenAdByName(name), "LoadOpenAd", name); }
    void LoadBanner(Name name) { LoadBannerMRec(name, false); }
    void LoadMRec(Name name) { LoadBannerMRec(name, true); }
    void LoadBannerMRec(Name name, bool isMrec) { LoadFound(ViewByName(name, isMrec), "LoadBanner", name); }
    void LoadInterstitial(Name name) { LoadFound(GetInterstitialByName(name), "LoadInterstitial", name); }
    void LoadRewarded(Name name) { LoadFound(GetRewardedByName(name), "LoadReward", name); }
    void Load(AdUnit& unit);

    // Each loads the units that are marked for it, one after another.
    Routine PreloadOpenAd();
    Routine PreloadBannerMRecs();
    Routine PreloadInterstitial();
    Routine PreloadRewarded();

    static float GetReloadTimeInterval(int retryAttempt, int maxRetryAttempts);

    // Full-screen shows: AbstractNetworkManagerShows.cpp. Each request is answered once, and never inside the call.

    void ShowOpenAd(std::string_view placement, Name adName, float timeWaitToLoading, Data::ShowDone onAdShowDone);
    void ShowInterstitial(std::string_view placement, Name adName, float timeWaitToLoading, float timeDelayShow,
                          Data::ShowDone onAdShowDone);
    void ShowRewarded(std::string_view placement, Name adName, float timeWaitToLoading, Data::RewardDone onAdShowDone);

    // Banners and MRECs: AbstractNetworkManagerViews.cpp

    void ShowBanner(std::string_view placement, Name adName) { ShowBannerMRec(placement, adName, false); }
    void ShowBanner(std::string_view placement, AbstractBanner* unit, Name adName)
    {
        ShowBannerMRec(placement, unit, adName);
    }
    void ShowMRec(std::string_view placement, Name adName) { ShowBannerMRec(placement, adName, true); }
    void ShowBannerMRec(std::string_view placement, Name adName, bool isMrec);
    /// A view that is not ready is loaded and shows when it is; that request gets no answer.
    void ShowBannerMRec(std::string_view placement, AbstractBanner* unit, Name adName, bool isShowFromRestore = false);

    void HideBanner(Name adName) { HideBannerMRec(adName, false); }
    void HideMRec(Name adName) { HideBannerMRec(adName, true); }
    void HideBannerMRec(Name adName, bool isMrec);
    void HideBannerMRec(AbstractBanner& unit);
    void HideAllBanner();
    void HideAllMrec();

    void UpdateAdViewBanner(Name adName, const Data::AdViewOptions& to) { UpdateAdViewBannerMRec(adName, false, to); }
    void UpdateAdViewMRec(Name adName, const Data::AdViewOptions& to) { UpdateAdViewBannerMRec(adName, true, to); }
    void UpdateAdViewBannerMRec(Name adName, bool isMrec, const Data::AdViewOptions& options);
    void ResetAdViewBanner(Name adName) { ResetAdViewBannerMRec(adName, false); }
    void ResetAdViewMRec(Name adName) { ResetAdViewBannerMRec(adName, true); }
    void ResetAdViewBannerMRec(Name adName, bool isMrec);

    // Each pair has a memory of its own, which a second dismissal overwrites.
    void DismissBannerMRecs() { Dismiss(_dismissBannerList, ""); }
    void RestoreBannerMRecs() { Restore(_dismissBannerList, ""); }
    void DismissOpenBannerMRecs() { Dismiss(_dismissOpenBannerList, "Open"); }
    void RestoreOpenBannerMRecs() { Restore(_dismissOpenBannerList, "Open"); }
    void DismissInternetBannerMRecs() { Dismiss(_dismissNoInternetBannerList, "Internet"); }
    void RestoreInternetBannerMRecs() { Restore(_dismissNoInternetBannerList, "Internet"); }

    // The network's reports, about a unit of any format. Each logs, and leaves the rest to the main thread.

    /// `timeAdNetworkLoad` is the network's own latency, in milliseconds.
    void OnAdLoaded(AdUnit& unit, std::int64_t timeAdNetworkLoad);
    void OnAdLoadFailed(AdUnit& unit, std::int64_t timeAdNetworkLoad, const std::string& errMessage);
    void OnAdOpened(AdUnit& unit);
    void OnAdClicked(AdUnit& unit);
    void OnAdPaid(AdUnit& unit, const Data::AdPaid& paid);
    void OnAdImpressionRecorded(const AdUnit& unit) const;
    void OnAdClosed(AdUnit& unit);
    void OnAdShowFailed(AbstractFullScreenAd& unit, const std::string& errMessage);

protected:
    template <class Unit>
    using UnitList = std::vector<std::unique_ptr<Unit>>;

    /// Fills the unit lists, once, when an active adapter is created. They never change afterwards.
    virtual void InitializeAdUnit() {}
    virtual void LoadNetworkOpenAd(AbstractOpenAd& /*unit*/) {}
    virtual void ShowNetworkOpenAd(AbstractOpenAd& /*unit*/) {}
    virtual void LoadNetworkBanner(AbstractBanner& /*unit*/) {}
    virtual void ShowNetworkBanner(AbstractBanner& /*unit*/) {}
    virtual void HideNetworkBanner(AbstractBanner& /*unit*/) {}
    virtual void LoadNetworkInterstitial(AbstractInterstitial& /*unit*/) {}
    virtual void ShowNetworkInterstitial(AbstractInterstitial& /*unit*/) {}
    virtual void LoadNetworkRewarded(AbstractRewarded& /*unit*/) {}
    virtual void ShowNetworkRewarded(AbstractRewarded& /*unit*/) {}

    void OnInitializeCompleted(bool isSuccess);
    /// Has the waiting callbacks run when the main-thread queue is next drained.
    void OnInitializeCompleted();

    /// Has `work` run on the main thread, unless this adapter and its units are gone by then. Any thread may call it.
    void Post(std::function<void()> work) const { relay(std::move(work)); }

    UnitList<AbstractOpenAd> _openAdList;
    UnitList<AbstractBanner> _bannerAdList;
    UnitList<AbstractBanner> _mrecAdList;
    UnitList<AbstractInterstitial> _interAdList;
    UnitList<AbstractRewarded> _rewardAdList;

private:
    using DismissList = std::vector<Ref<AbstractBanner>>;

    struct ShowRequest {
        Data::AdUnitType type;
        std::string placement;
        std::string adName;
        float timeWaitToLoading;
        float timeDelayShow;
        Data::RewardDone onAdShowDone;
    };

    template <class Unit>
    static Unit* Find(const UnitList<Unit>& units, std::string Data::AdUnitConfig::*field, std::string_view text)
    {
        for (const std::unique_ptr<Unit>& unit : units) {
            if (unit->Config.*field == text)
                return unit.get();
        }
        return nullptr;
    }

    template <class Unit>
    static Unit* ByName(const UnitList<Unit>& units, Name name)
    {
        return name.empty() && !units.empty() ? units.front().get() : Find(units, &Data::AdUnitConfig::Name, name);
    }

    template <class Unit>
    static Unit* ById(const UnitList<Unit>& units, std::string_view id)
    {
        return Find(units, &Data::AdUnitConfig::AdUnitIdAndroid, id);
    }

    AbstractBanner* ViewByName(Name name, bool isMrec) const
    {
        return ByName(isMrec ? _mrecAdList : _bannerAdList, name);
    }

    /// Every line starts with the network's name and "Manager:".
    void Write(SdkLogLevel level, std::string_view text) const;
    /// The same, only with the debug switch on.
    void Trace(std::string_view text, SdkLogLevel level = SdkLogLevel::Debug) const;
    void TraceReport(const AdUnit& unit, std::string_view text, SdkLogLevel level = SdkLogLevel::Debug) const;
    void TraceAnswer(std::string_view operation, Name adName, Data::AdShowStatus status) const;
    /// False, with a debug error, for null.
    bool IsFound(const AdUnit* unit, std::string_view operation, Name name) const;
    void Run(const std::function<void()>& work) { work(); }

    void LoadFound(AdUnit* unit, std::string_view operation, Name name);
    void LoadNetwork(AdUnit& unit);
    void ApplyLoadFailure(AdUnit& unit, float latency, const std::string& errMessage);
    Routine CoTryReload(float retryTime, Ref<AdUnit> unit);
    template <class Unit>
    Routine Preload(const UnitList<Unit>* units, double step);

    void PostShow(ShowRequest request);
    void HandleShow(const ShowRequest& request);
    /// The answer to a request that does not reach the network.
    void ExecuteShowDone(const ShowRequest& request, Name adName, const Data::AdData& data, Data::AdShowStatus status);
    Routine CoWaitToShow(Ref<AbstractFullScreenAd> unit, ShowRequest request);
    Routine CoDelayShow(Ref<AbstractFullScreenAd> unit, ShowRequest request);
    void ShowAdImmediately(AbstractFullScreenAd& unit, Data::RewardDone onAdShowDone);
    Routine CoFinishClosedShow(Ref<AbstractFullScreenAd> unit);
    /// The answer to the request that the network has dealt with.
    void FinishShow(AbstractFullScreenAd& unit, Data::AdShowStatus status);

    void ApplyLoadedView(AbstractBanner& unit);
    void Dismiss(DismissList& list, std::string_view listName);
    void Restore(DismissList& list, std::string_view listName);

    const std::function<void(std::function<void()>)> relay;
    /// The setting, where other threads can read it.
    bool isDebugLogEnabled = false;
    DismissList _dismissBannerList;
    DismissList _dismissOpenBannerList;
    DismissList _dismissNoInternetBannerList;
};

} // namespace tapgrove::Pellux

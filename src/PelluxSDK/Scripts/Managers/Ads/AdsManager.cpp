/*
 * Binds an adapter to each ad format, starts the adapters and preloads their units. `OnCreate`
 * picks the adapters, and `Initialize` then runs a routine that wires the event hub, waits for
 * consent, starts the adapters, publishes one outcome and may preload. Every wait has a budget, so
 * a silent service delays the start but cannot block it. The hub listeners keep the full-screen
 * flag and the times of the last interstitial and the last earned reward, which the interstitial
 * gate and the return-to-app ad read later.
 */
#include "PelluxSDK/Scripts/Managers/Ads/AdsManager.h"

#include "PelluxSDK/Scripts/Components/Ads/AdBreak.h"
#include "PelluxSDK/Scripts/Components/Ads/BannerBackground.h"
#include "PelluxSDK/Scripts/Components/Ads/BannerCollapsiable.h"
#include "PelluxSDK/Scripts/Managers/Ads/AdSupport.h"
#include "PelluxSDK/Scripts/Managers/Ads/Admob/AdmobNetworkManager.h"
#include "PelluxSDK/Scripts/Managers/Ads/AdsManagerTrackingEvent.h"
#include "PelluxSDK/Scripts/Managers/Ads/IronSource/IronSourceNetworkManager.h"
#include "PelluxSDK/Scripts/Managers/Ads/MAX/MaxNetworkManager.h"
#include "PelluxSDK/Scripts/Managers/DataSdkManager.h"
#include "PelluxSDK/Scripts/Managers/GoogleUmpManager.h"
#include "PelluxSDK/Scripts/Managers/RemoteConfigManager.h"
#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"

namespace tapgrove::Pellux {

namespace {

using Data::AdNetwork;
using Data::AdShowStatus;
using Settings = DataSdkManager::IaaSettings;

// Lives outside the manager, so the static `IsInitialized` and `OnInitialized` need no instance.
struct Outcome {
    std::optional<bool> isInitialized;
    Event<> onInitialized;
};

// Keeps three cases apart in the log: true, false, and an empty argument for an adapter that is
// absent or has not reported.
FormatArg OutcomeText(const AbstractNetworkManager* adapter)
{
    const std::optional<bool> outcome = adapter ? adapter->IsInitialized() : std::nullopt;
    return outcome ? FormatArg(*outcome) : FormatArg();
}

} // namespace

void AdsManager::Describe(Fields<AdsManager>& fields)
{
    fields.Add("_admobManager", &AdsManager::_admobManager);
    fields.Add("_ironSourceManager", &AdsManager::_ironSourceManager);
    fields.Add("_maxManager", &AdsManager::_maxManager);
    fields.Add("_bannerBackgroundCover", &AdsManager::_bannerBackgroundCover);
    fields.Add("_bannerCollapsible", &AdsManager::_bannerCollapsible);
    fields.Add("_adBreak", &AdsManager::_adBreak);
}

void AdsManager::OnCreate()
{
    SdkMonoSingleton::OnCreate();
    // The choice is made once, here. A network that `GetNetworkManager` does not know gives null,
    // which leaves the format without an adapter.
    _bannerNetwork = GetNetworkManager(Settings::BannerNetwork());
    _intersNetwork = GetNetworkManager(Settings::IntersNetwork());
    _rewardNetwork = GetNetworkManager(Settings::RewardNetwork());
    _openAdNetwork = GetNetworkManager(Settings::OpenAdNetwork());
    _nativeNetwork = GetNetworkManager(Settings::NativeNetwork());
    Application::Paused().Add(this, &AdsManager::OnAppPaused);
}

AbstractNetworkManager* AdsManager::GetNetworkManager(AdNetwork adNetwork) const
{
    switch (adNetwork) {
    case AdNetwork::Admob:
        return _admobManager;
    case AdNetwork::IronSource:
        return _ironSourceManager;
    case AdNetwork::AppLovin:
        return _maxManager;
    default:
        return nullptr;
    }
}

std::optional<bool> AdsManager::IsInitialized()
{
    return AppLocal<Outcome>().isInitialized;
}

Event<>& AdsManager::OnInitialized()
{
    return AppLocal<Outcome>().onInitialized;
}

void AdsManager::Initialize(Action onInitialized)
{
    // The callback is added before the outcome is tested, so a finished start raises it at once
    // and a running one raises it at its end.
    OnInitialized().Add(std::move(onInitialized));
    // An empty outcome and a false one both fail this comparison, so after a start that ran out of
    // time the callback is not raised here.
    if (IsInitialized() == true) {
        SdkUtils::RaiseAndClear(OnInitialized());
    } else if (!_coInitialize) {
        SdkLogger::Log("AdsManager: Initializing");
        _coInitialize = StartRoutine(CoInitialize());
    }
}

Routine AdsManager::CoInitialize()
{
    constexpr double Step = 0.1;
    // Wiring comes before the adapters start, so their events find the listeners in place. The
    // exchange keeps a second run from adding the listeners twice, which would count each show
    // double.
    if (!std::exchange(_isHubWired, true))
        InitializeCallbacks();
    // Goes on after about 10 seconds even without consent to request ads; with the automatic
    // consent flow switched off it does not wait at all.
    co_await PollUntil<Seconds>([] { return !DataSdkManager::IsSdkAutoUmp() || GoogleUmpManager::CanRequestAds(); }, 10,
                                Step);

    // The order matters to the log line below, which prints the outcomes by index.
    const std::vector<Ref<AbstractNetworkManager>> adapters{_admobManager, _maxManager, _ironSourceManager};
    for (AbstractNetworkManager* adapter : adapters) {
        if (adapter)
            adapter->Initialize();
    }
    // An absent adapter counts as reported, and so does one that reported a failure; only silence
    // holds the start back.
    const auto haveAllReported = [&adapters] {
        return std::all_of(adapters.begin(), adapters.end(), [](const AbstractNetworkManager* adapter) {
            return !adapter || adapter->IsInitialized().has_value();
        });
    };
    co_await PollUntil<Seconds>(haveAllReported, 10, Step);
    // With the two waits above, the steps add up to at most 10 + 10 + 5 = 25 seconds before the
    // outcome is published.
    co_await PollUntil<Seconds>([] { return RemoteConfigManager::IsInitialized().has_value(); }, 5, Step);

    // Asked again rather than remembered from the wait, so an adapter that reports during the
    // remote-config wait still counts. It is stored before the event is raised, so that listeners
    // can read it.
    AppLocal<Outcome>().isInitialized = haveAllReported();
    SdkUtils::RaiseAndClear(OnInitialized());
    SdkLogger::Log(Format("AdsManager: Initialized - {0} {1} {2}", OutcomeText(adapters[0]), OutcomeText(adapters[1]),
                          OutcomeText(adapters[2])));
    if (Settings::IsAutoPreloadEnabled())
        PreloadAllAds();
}

void AdsManager::InitializeCallbacks()
{
    if (Settings::IsUseTrackingDefault())
        AdsManagerTrackingEvent::Initialize(_bannerNetwork, _intersNetwork, _rewardNetwork, _openAdNetwork,
                                            _nativeNetwork);

    // Generic because the groups differ in type: a rewarded completion carries an extra bool,
    // which the variadic listener accepts. Each request must be matched by one completion, or the
    // count of unanswered shows drifts.
    const auto watchShows = [this](auto& events) {
        events.OnDisplayEvent.Add(this, [this](const Data::AdData&) { OnFullAdRequested(); });
        events.OnDisplayCompletedEvent.Add(this, [this](const auto&...) { OnFullAdCompleted(); });
    };
    if (_openAdNetwork)
        watchShows(AdsManagerCallbacks::OpenAd());
    if (_intersNetwork) {
        watchShows(AdsManagerCallbacks::Interstitial());
        // The interval between interstitials runs from the moment the ad opens, not from its
        // request or its close.
        AdsManagerCallbacks::Interstitial().OnDisplayedEvent.Add(
            this, [this](const Data::AdData&) { _lastIntersDisplayedTime = Time::RealNow(); });
    }
    if (_rewardNetwork) {
        watchShows(AdsManagerCallbacks::Rewarded());
        // A rewarded ad that was closed without earning leaves the time alone, so it does not hold
        // back the next interstitial.
        AdsManagerCallbacks::Rewarded().OnDisplayCompletedEvent.Add(
            this, [this](const Data::AdData&, AdShowStatus status, bool isRewardEarned) {
                if (status == AdShowStatus::ShowOk && isRewardEarned)
                    _lastRewardDisplayedTime = Time::RealNow();
            });
    }
}

void AdsManager::OnFullAdRequested()
{
    // Set at the request, before the ad opens, so a pause caused by the ad already finds the flag
    // up.
    _isShowingFullAd = true;
    ++_unansweredShows;
}

void AdsManager::OnFullAdCompleted()
{
    --_unansweredShows;
    StartRoutine(CoClearFullAdFlag());
}

Routine AdsManager::CoClearFullAdFlag()
{
    // The flag outlives the answer by half a second, so a resume that comes just after the close
    // does not bring up a return-to-app ad. With two requests open, the first answer leaves the
    // count at 1 and the flag stays; the second brings it to 0.
    co_await Seconds(0.5);
    // The answer to one request says nothing about another whose ad is still to come.
    if (_unansweredShows <= 0)
        _isShowingFullAd = false;
}

void AdsManager::PreloadAllAds()
{
    StartRoutine(CoPreload(/*withSplashAd=*/true));
}

void AdsManager::PreloadAdsManually()
{
    if (AdsManager* self = Instance())
        self->StartRoutine(self->CoPreload(/*withSplashAd=*/false));
}

Routine AdsManager::CoPreload(bool withSplashAd)
{
    // Marked before the first wait, so a call made while a preload is still running also returns
    // at once.
    if (std::exchange(_isPreloadAdsStarted, true))
        co_return;
    if (withSplashAd)
        co_await CoPreloadSplashAd();
    // The formats load one after another, so a slow one delays those after it.
    if (_bannerNetwork && !DataSdkManager::IsRemoveBanner())
        co_await _bannerNetwork->PreloadBannerMRecs();
    if (_intersNetwork && !DataSdkManager::IsRemoveInters())
        co_await _intersNetwork->PreloadInterstitial();
    if (_rewardNetwork)
        co_await _rewardNetwork->PreloadRewarded();
    if (_openAdNetwork && !DataSdkManager::IsRemoveOpenAd())
        co_await _openAdNetwork->PreloadOpenAd();
}

} // namespace tapgrove::Pellux

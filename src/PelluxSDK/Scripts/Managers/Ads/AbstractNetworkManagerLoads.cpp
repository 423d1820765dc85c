/*
 * Loads ad units and keeps retrying the failed ones. Load is the single way in: it passes a unit
 * through a series of refusals, marks it Loading and hands it to the adapter, or fails it at once
 * when offline. The network's answer comes back through OnAdLoaded or OnAdLoadFailed, which post
 * the change of state to the main thread. A failure may start CoTryReload, which waits and calls
 * Load again. The preload routines run Load over the marked units of a list, one at a time.
 */
#include "PelluxSDK/Scripts/Managers/Ads/AbstractNetworkManager.h"
#include "PelluxSDK/Scripts/Managers/Ads/AdFormat.h"
#include "PelluxSDK/Scripts/Managers/Ads/AdSupport.h"
#include "engine/core/Time.h"

#include <cmath>

namespace tapgrove::Pellux {

namespace {

using Data::AdStatus;
using Data::AdUnitType;

float ToSeconds(std::int64_t milliseconds)
{
    return static_cast<float>(milliseconds) / 1000;
}

/// A view may be loaded anew at any time, but a full-screen ad not while it is held or shown.
bool AdmitsRequest(const AdUnit& unit)
{
    if (unit.Config.Type == AdUnitType::Banner)
        return unit.Status != AdStatus::Loading;
    return unit.Status == AdStatus::NotLoaded || unit.Status == AdStatus::WaitedToRetryLoad;
}

} // namespace

bool AbstractNetworkManager::IsOpenAdReadyToShow(Name name) const
{
    const AdUnit* unit = GetOpenAdByName(name);
    // IsFound comes first, as it guards the dereference of a null unit.
    return IsFound(unit, "IsOpenAdReadyToShow", name) && unit->IsReadyToShow();
}

bool AbstractNetworkManager::IsInterstitialReadyToShow(Name name) const
{
    const AdUnit* unit = GetInterstitialByName(name);
    return IsFound(unit, "IsInterstitialReadyToShow", name) && unit->IsReadyToShow();
}

void AbstractNetworkManager::LoadFound(AdUnit* unit, std::string_view operation, Name name)
{
    if (IsFound(unit, operation, name))
        Load(*unit);
}

void AbstractNetworkManager::Load(AdUnit& unit)
{
    const AdFormat& format = AdFormat::Of(unit.Config.Type);
    const std::string& name = unit.Config.Name;
    const auto refusal = [&](std::string_view reason) {
        return fmt::format("Load{}: Unable to load ad '{}'. Reason: {}", format.name, name, reason);
    };
    // Covers both a network that has not answered yet and one that failed to start. For an open ad
    // the warning is written even with the debug switch off.
    if (isInitialized != true) {
        if (isDebugLogEnabled || unit.Config.Type == AdUnitType::OpenAd)
            Write(SdkLogLevel::Warning, refusal("AdNetwork is not initialized"));
        return;
    }

    // This load takes the place of a retry that is still waiting. The stop comes before the
    // remaining refusals, so once ads are removed a pending retry ends here as well.
    unit.CoTryReloadAd.Stop();
    if (format.isRemoved()) {
        return Write(SdkLogLevel::Warning,
                     fmt::format("Load{}: Remove Ad is actived. Loading ad '{}' is not necessary", format.name, name));
    }
    if (const auto* fullScreen = dynamic_cast<AbstractFullScreenAd*>(&unit)) {
        if (unit.IsReadyToShow()) {
            return Trace(fmt::format("Load{}: No need to load ad '{}'. Reason: Ad has already been loaded previously",
                                     format.name, name));
        }
        // Without this, AdmitsRequest would refuse a stale ad whose status is still Loaded, and it
        // could not be replaced.
        if (fullScreen->IsStale())
            unit.Status = AdStatus::NotLoaded;
    }

    AdsManagerCallbacks::Group& events = AdsManagerCallbacks::Of(unit.Config.Type);
    // An earlier request that ran out of time is reported as failed before the new one is
    // considered. Here, as in the two reports below, RequestTime is cleared only after the event
    // has gone out with its duration.
    if (unit.UpdateStatusLoading()) {
        events.OnLoadedFailedEvent.Raise(unit.AdData(), unit.GetLoadedDuration(0), "Load ad time out");
        unit.RequestTime = Data::NoTime;
    }
    if (!AdmitsRequest(unit))
        return Trace(refusal(fmt::format("Ad status is {}", EnumName(unit.Status))));

    events.OnLoadEvent.Raise(unit.AdData());
    // Set before the network is called, so that a second Load in the meantime is refused. The
    // offline branch takes the normal failure path: the unit stays Loading until the posted work
    // runs, and then gets the same retry as after a network error.
    unit.Status = AdStatus::Loading;
    unit.RequestTime = Time::RealNow();
    if (SdkUtils::IsNetworkReachable())
        LoadNetwork(unit);
    else
        OnAdLoadFailed(unit, 0, "No internet connection");
}

void AbstractNetworkManager::LoadNetwork(AdUnit& unit)
{
    // The casts are to references, so a unit whose Config.Type does not match its class throws
    // std::bad_cast.
    switch (unit.Config.Type) {
    case AdUnitType::OpenAd:
        return LoadNetworkOpenAd(dynamic_cast<AbstractOpenAd&>(unit));
    case AdUnitType::Interstitial:
        return LoadNetworkInterstitial(dynamic_cast<AbstractInterstitial&>(unit));
    case AdUnitType::Reward:
        return LoadNetworkRewarded(dynamic_cast<AbstractRewarded&>(unit));
    default:
        return LoadNetworkBanner(dynamic_cast<AbstractBanner&>(unit));
    }
}

void AbstractNetworkManager::OnAdLoaded(AdUnit& unit, std::int64_t timeAdNetworkLoad)
{
    TraceReport(unit, AdFormat::Of(unit.Config.Type).loaded);
    Post([this, &unit, latency = ToSeconds(timeAdNetworkLoad)] {
        if (auto* fullScreen = dynamic_cast<AbstractFullScreenAd*>(&unit)) {
            unit.Status = AdStatus::Loaded;
            fullScreen->SetExpiredTime();
        }
        // A success starts the backoff afresh. Listeners of the event below find a full-screen ad
        // already Loaded, but a view gets its status only afterwards, in ApplyLoadedView.
        unit.LoadedRetryAttempts = 0;
        AdsManagerCallbacks::Of(unit.Config.Type).OnLoadedEvent.Raise(unit.AdData(), unit.GetLoadedDuration(latency));
        unit.RequestTime = Data::NoTime;
        if (auto* view = dynamic_cast<AbstractBanner*>(&unit))
            ApplyLoadedView(*view);
    });
}

void AbstractNetworkManager::OnAdLoadFailed(AdUnit& unit, std::int64_t timeAdNetworkLoad, const std::string& errMessage)
{
    TraceReport(unit, fmt::format("failed to load an ad with {} {}", AdFormat::Of(unit.Config.Type).error, errMessage),
                SdkLogLevel::Error);
    Post([this, &unit, latency = ToSeconds(timeAdNetworkLoad), errMessage] {
        ApplyLoadFailure(unit, latency, errMessage);
    });
}

void AbstractNetworkManager::ApplyLoadFailure(AdUnit& unit, float latency, const std::string& errMessage)
{
    AdsManagerCallbacks::Of(unit.Config.Type)
        .OnLoadedFailedEvent.Raise(unit.AdData(), unit.GetLoadedDuration(latency), errMessage);
    unit.RequestTime = Data::NoTime;
    // Without reloading, the unit is simply free for the next Load. Otherwise one retry is
    // scheduled; if one is already waiting, a further failure changes neither the status nor the
    // attempt count.
    if (!unit.Config.IsReloadIfFail) {
        unit.Status = AdStatus::NotLoaded;
        unit.LoadedRetryAttempts = 0;
    } else if (!unit.CoTryReloadAd) {
        unit.Status = AdStatus::WaitedToRetryLoad;
        const float retryTime = GetReloadTimeInterval(++unit.LoadedRetryAttempts, unit.Config.MaxRetryAttempts);
        unit.CoTryReloadAd = StartRoutine(CoTryReload(retryTime, unit));
    }
}

// Seconds to wait, doubling with each attempt up to a cap: with a maximum of 6, attempts 1, 2 and
// 3 wait 2, 4 and 8 s, and attempt 6 and all later ones 64 s. The maximum limits the wait, not the
// number of retries.
float AbstractNetworkManager::GetReloadTimeInterval(int retryAttempt, int maxRetryAttempts)
{
    return std::ldexp(1.0f, std::min(retryAttempt, maxRetryAttempts));
}

Routine AbstractNetworkManager::CoTryReload(float retryTime, Ref<AdUnit> unit)
{
    const std::string_view format = AdFormat::Of(unit->Config.Type).name;
    Trace(fmt::format("TryReload{}: Start waiting retry load '{}'", format, unit->Config.Name));
    co_await Seconds(retryTime);
    // Cleared before Load, which would otherwise stop the very routine that is calling it. An
    // empty handle also lets the next failure schedule another retry.
    unit->CoTryReloadAd = {};
    Trace(fmt::format("TryReload{}: Start retry load '{}'", format, unit->Config.Name));
    Load(*unit);
}

template <class Unit>
Routine AbstractNetworkManager::Preload(const UnitList<Unit>* units, double step)
{
    constexpr double Budget = 5;
    for (const std::unique_ptr<Unit>& unit : *units) {
        if (unit->Config.IsPreload) {
            Load(*unit);
            // Waits up to about 5 s for each unit and then moves on, ready or not. Only readiness
            // ends the wait early, so a load that fails quickly still holds up the next unit.
            co_await PollUntil<Seconds>([&unit] { return unit->IsReadyToShow(); }, Budget, step);
        }
    }
}

Routine AbstractNetworkManager::PreloadOpenAd()
{
    Trace("PreloadOpenAd: Start preload");
    co_await Preload(&_openAdList, 0.1);
}

Routine AbstractNetworkManager::PreloadBannerMRecs()
{
    Trace("PreloadBanner: Start preload Banner and MRec");
    co_await Preload(&_mrecAdList, 0.2);
    co_await Preload(&_bannerAdList, 0.2);
}

Routine AbstractNetworkManager::PreloadInterstitial()
{
    Trace("PreloadInterstitial: Start preload Interstitial");
    co_await Preload(&_interAdList, 0.1);
}

Routine AbstractNetworkManager::PreloadRewarded()
{
    Trace("PreloadRewarded: Start preload Rewarded");
    co_await Preload(&_rewardAdList, 0.1);
}

} // namespace tapgrove::Pellux

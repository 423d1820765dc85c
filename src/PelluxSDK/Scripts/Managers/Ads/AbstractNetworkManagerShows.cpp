/*
 * Carries a full-screen show request from the call to its one answer. The public calls pack their
 * arguments into a ShowRequest and post it; HandleShow then refuses it, shows the ad, or starts a
 * routine that delays the show or waits for a load. ShowAdImmediately stores the callback in the
 * unit and hands over to the network, whose failure or close report ends in FinishShow. A request
 * that never reaches the network is answered by ExecuteShowDone instead.
 */
#include "PelluxSDK/Scripts/Managers/Ads/AbstractNetworkManager.h"
#include "PelluxSDK/Scripts/Managers/Ads/AdFormat.h"
#include "PelluxSDK/Scripts/Managers/Ads/AdSupport.h"
#include "engine/core/Time.h"

namespace tapgrove::Pellux {

namespace {

using Data::AdShowStatus;
using Data::AdStatus;
using Data::AdUnitType;

// Lets requests without a reward travel as the same ShowRequest as rewarded ones, by dropping the
// bool from the answer.
Data::RewardDone IgnoringReward(Data::ShowDone done)
{
    return Data::RewardDone::Unbound([done = std::move(done)](AdShowStatus status, bool) { done(status); });
}

std::string ShowOperation(AdUnitType type)
{
    return fmt::format("Show{}", AdFormat::Of(type).name);
}

} // namespace

void AbstractNetworkManager::ShowOpenAd(std::string_view placement, Name adName, float timeWaitToLoading,
                                        Data::ShowDone onAdShowDone)
{
    // The placement and name are copied into strings, since the caller's text may be gone when the
    // request is handled.
    PostShow({AdUnitType::OpenAd, std::string(placement), std::string(adName), timeWaitToLoading, 0,
              IgnoringReward(std::move(onAdShowDone))});
}

void AbstractNetworkManager::ShowInterstitial(std::string_view placement, Name adName, float timeWaitToLoading,
                                              float timeDelayShow, Data::ShowDone onAdShowDone)
{
    PostShow({AdUnitType::Interstitial, std::string(placement), std::string(adName), timeWaitToLoading, timeDelayShow,
              IgnoringReward(std::move(onAdShowDone))});
}

void AbstractNetworkManager::ShowRewarded(std::string_view placement, Name adName, float timeWaitToLoading,
                                          Data::RewardDone onAdShowDone)
{
    PostShow({AdUnitType::Reward, std::string(placement), std::string(adName), timeWaitToLoading, 0,
              std::move(onAdShowDone)});
}

void AbstractNetworkManager::PostShow(ShowRequest request)
{
    Post([this, request = std::move(request)] { HandleShow(request); });
}

void AbstractNetworkManager::HandleShow(const ShowRequest& request)
{
    const Data::AdData bare{.Placement = request.placement, .AdType = request.type};
    // Raised for every request, including those refused below, and before a unit is known, so it
    // carries only the placement and the type.
    AdsManagerCallbacks::Of(request.type).OnDisplayEvent.Raise(bare);
    if (isInitialized != true)
        return ExecuteShowDone(request, request.adName, bare, AdShowStatus::SdkNotInit);
    if (AdFormat::Of(request.type).isRemoved())
        return ExecuteShowDone(request, request.adName, bare, AdShowStatus::RemoveAd);

    const bool isOpenAd = request.type == AdUnitType::OpenAd;
    AbstractFullScreenAd* unit = nullptr;
    if (isOpenAd)
        unit = GetOpenAdByName(request.adName);
    else if (request.type == AdUnitType::Interstitial)
        unit = GetInterstitialByName(request.adName);
    else
        unit = GetRewardedByName(request.adName);
    if (!IsFound(unit, ShowOperation(request.type), request.adName))
        return ExecuteShowDone(request, request.adName, bare, AdShowStatus::AdUnitNotExists);
    // A unit serves one request at a time, counting one that is still waiting for its delay or its
    // load. The placement is written only after this check, so a refused request does not
    // overwrite that of the show under way.
    if (unit->IsWaitingLoadToShow || unit->IsShowUnderWay())
        return ExecuteShowDone(request, unit->Config.Name, isOpenAd ? bare : unit->AdData(),
                               AdShowStatus::AdBusyShowing);

    unit->IsCanClaimReward = false;
    unit->Placement = request.placement;
    if (unit->IsReadyToShow()) {
        // The delay applies only to an ad that is ready now. One that has to load first is shown
        // as soon as its wait ends, without it.
        if (request.timeDelayShow > 0)
            StartRoutine(CoDelayShow(unit, request));
        else
            ShowAdImmediately(*unit, request.onAdShowDone);
    } else if (request.timeWaitToLoading > 0) {
        StartRoutine(CoWaitToShow(unit, request));
    } else {
        // An open ad is answered with AdNotAvailable even when the device is offline.
        const bool isOffline = !isOpenAd && !SdkUtils::IsNetworkReachable();
        ExecuteShowDone(request, unit->Config.Name, unit->AdData(),
                        isOffline ? AdShowStatus::NoInternet : AdShowStatus::AdNotAvailable);
        // Nothing else would ask for its successor, and every later request would fail too.
        if (unit->IsStale())
            Load(*unit);
    }
}

void AbstractNetworkManager::ExecuteShowDone(const ShowRequest& request, Name adName, const Data::AdData& data,
                                             AdShowStatus status)
{
    const bool logsFirst = request.type == AdUnitType::OpenAd;
    if (logsFirst)
        TraceAnswer(ShowOperation(request.type), adName, status);
    // The requester's callback runs before the completed event in every case; only the place of
    // the log line depends on the format.
    request.onAdShowDone(status, false);
    AdsManagerCallbacks::RaiseCompleted(data, status);
    if (!logsFirst)
        TraceAnswer(ShowOperation(request.type), adName, status);
}

Routine AbstractNetworkManager::CoDelayShow(Ref<AbstractFullScreenAd> unit, ShowRequest request)
{
    // While this is set, HandleShow answers further requests for the unit with AdBusyShowing.
    unit->IsWaitingLoadToShow = true;
    co_await RealSeconds(request.timeDelayShow);
    unit->IsWaitingLoadToShow = false;
    ShowAdImmediately(*unit, request.onAdShowDone);
}

Routine AbstractNetworkManager::CoWaitToShow(Ref<AbstractFullScreenAd> unit, ShowRequest request)
{
    constexpr double Step = 0.2;
    unit->IsWaitingLoadToShow = true;
    Load(*unit);
    // This wait comes on top of the request's own and is not cut short by a quick load. With a
    // timeWaitToLoading of 3, the answer may take about 4.5 s.
    co_await Seconds(1.5);
    // A budget that is used up exactly still allows one more step.
    co_await PollUntil<RealSeconds>([unit] { return unit->IsReadyToShow() || unit->Status != AdStatus::Loading; },
                                    request.timeWaitToLoading + Step / 100, Step);
    unit->IsWaitingLoadToShow = false;
    if (unit->IsReadyToShow())
        ShowAdImmediately(*unit, request.onAdShowDone);
    else
        ExecuteShowDone(request, unit->Config.Name, unit->AdData(), AdShowStatus::LoadTimeOut);
}

void AbstractNetworkManager::ShowAdImmediately(AbstractFullScreenAd& unit, Data::RewardDone onAdShowDone)
{
    unit.Status = AdStatus::Showing;
    unit.ShowingTime = Time::RealNow();
    unit.OnAdShowDone = std::move(onAdShowDone);
    // Cleared before the network takes over, so that a reward reported during the show is not
    // wiped.
    unit.IsCanClaimReward = false;
    if (unit.Config.Type == AdUnitType::OpenAd)
        ShowNetworkOpenAd(dynamic_cast<AbstractOpenAd&>(unit));
    else if (unit.Config.Type == AdUnitType::Interstitial)
        ShowNetworkInterstitial(dynamic_cast<AbstractInterstitial&>(unit));
    else
        ShowNetworkRewarded(dynamic_cast<AbstractRewarded&>(unit));
}

void AbstractNetworkManager::OnAdShowFailed(AbstractFullScreenAd& unit, const std::string& errMessage)
{
    TraceReport(unit, "failed to open full screen content with error: " + errMessage, SdkLogLevel::Warning);
    Post([this, &unit, errMessage] {
        // Listeners hear of the failure before the requester gets its answer from FinishShow.
        AdsManagerCallbacks::FallibleOf(unit.Config.Type).OnDisplayFailedEvent.Raise(unit.AdData(), errMessage);
        FinishShow(unit, AdShowStatus::ShowFailed);
    });
}

Routine AbstractNetworkManager::CoFinishClosedShow(Ref<AbstractFullScreenAd> unit)
{
    // Networks may report the reward a moment after the close.
    if (unit->Config.Type == AdUnitType::Reward)
        co_await PollUntil<RealSeconds>([unit] { return unit->IsCanClaimReward.load(); }, 0.5, 0.05);
    // For a rewarded ad this event comes up to about half a second after the network's report,
    // because of the wait above; the other formats do not wait.
    AdsManagerCallbacks::Of(unit->Config.Type).OnClosedEvent.Raise(unit->AdData());
    FinishShow(*unit, AdShowStatus::ShowOk);
}

void AbstractNetworkManager::FinishShow(AbstractFullScreenAd& unit, AdShowStatus status)
{
    // A network may follow a failure with a close, but the request gets one answer.
    if (!unit.IsShowUnderWay())
        return;

    // Kept in a local because an interstitial is reset before the completed event, which still
    // needs the value.
    const bool isRewardEarned = unit.IsCanClaimReward;
    unit.OnAdShowDone.Take()(status, isRewardEarned);
    // A listener finds an interstitial free to be loaded again, and the other formats still as they were shown.
    const bool resetFirst = unit.Config.Type == AdUnitType::Interstitial;
    if (resetFirst)
        unit.Reset();
    AdsManagerCallbacks::RaiseCompleted(unit.AdData(), status, isRewardEarned);
    if (!resetFirst)
        unit.Reset();
    // Follows Reset in either order, since Load refuses a full-screen unit that is still marked
    // Showing.
    if (unit.Config.IsReloadAfterShow)
        Load(unit);
}

} // namespace tapgrove::Pellux

/*
 * Forwards the static calls for full-screen ads to the adapter of their format and decides when an
 * interstitial may show. Each call looks the adapter up afresh; without one, loads do nothing and
 * look-ups give null. A normal interstitial passes a gate built from remote limits, the times of
 * earlier ads and a step counter kept in the user data, and a request that passes restarts the
 * counter. A rewarded show can fall back to an interstitial, which skips the gate.
 */
#include "PelluxSDK/Scripts/Components/Ads/AdBreak.h"
#include "PelluxSDK/Scripts/Managers/Ads/AbstractNetworkManager.h"
#include "PelluxSDK/Scripts/Managers/Ads/AdSupport.h"
#include "PelluxSDK/Scripts/Managers/Ads/AdsManager.h"
#include "PelluxSDK/Scripts/Managers/DataSdkManager.h"
#include "PelluxSDK/Scripts/Managers/RemoteConfigManager.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"

namespace tapgrove::Pellux {

namespace {

using Data::AdShowStatus;
using UserData = DataSdkManager::UserData;

// Shared by the gate and by the reset after a show, so both use the same threshold.
bool HasEnoughSteps()
{
    return UserData::StepInterstitial() >= RemoteConfigManager::GetLong("ad_inters_step");
}

std::int64_t SecondsToPlayFirst()
{
    const std::int64_t usual = RemoteConfigManager::GetLong("ad_inters_time_play_to_show");
    if (!DataSdkManager::IsFirstOpen())
        return usual;
    // The first open can only lengthen the wait: 30 usual and 60 for the first open give 60, while
    // 90 and 60 give 90.
    return std::max(usual, RemoteConfigManager::GetLong("ad_inters_time_first_open_to_show"));
}

} // namespace

void AdsManager::LoadOpenAd(std::string_view adName)
{
    if (AbstractNetworkManager* network = OpenAdNetwork())
        network->LoadOpenAd(adName);
}

AbstractOpenAd* AdsManager::GetOpenAdByName(std::string_view adName)
{
    return OpenAdNetwork() ? OpenAdNetwork()->GetOpenAdByName(adName) : nullptr;
}

void AdsManager::ShowOpenAd(std::string_view placement, std::string_view adName, Data::ShowDone onAdShowDone)
{
    // A waiting time of 0 asks for the ad without waiting for it to load.
    ShowOpenAd(placement, 0, adName, std::move(onAdShowDone));
}

void AdsManager::ShowOpenAd(std::string_view placement, float timeWaitToLoading, std::string_view adName,
                            Data::ShowDone onAdShowDone)
{
    if (AbstractNetworkManager* network = OpenAdNetwork())
        network->ShowOpenAd(placement, adName, timeWaitToLoading, std::move(onAdShowDone));
}

void AdsManager::LoadInterstitial(std::string_view adName)
{
    if (AbstractNetworkManager* network = IntersNetwork())
        network->LoadInterstitial(adName);
}

AbstractInterstitial* AdsManager::GetInterstitialByName(std::string_view adName)
{
    return IntersNetwork() ? IntersNetwork()->GetInterstitialByName(adName) : nullptr;
}

bool AdsManager::IsCanShowInterstitial(std::string_view placement, std::string& checkList)
{
    // Has to come first: it also covers a missing manager, and `Instance()` is dereferenced below.
    if (!IntersNetwork()) {
        checkList = "[NoMediation]";
        return false;
    }

    // An empty list is what passes the gate, so text left from the caller's earlier use would
    // count as a refusal.
    checkList.clear();
    const auto requireSince = [&](std::string_view label, double time, std::int64_t seconds) {
        const double elapsed = Time::RealNow() - time;
        // Reaching the limit is enough: with 30 seconds required, 29.5 adds a reason and 30 does
        // not.
        if (elapsed < static_cast<double>(seconds))
            checkList += Format("[{0}: {1}] ", label, static_cast<float>(elapsed));
    };
    // Each placement has its own remote switch: `level_end` would read
    // `ad_inter_active_level_end`. The fallback of true is meant for placements without a remote
    // value.
    if (!RemoteConfigManager::GetBoolean(fmt::format("ad_inter_active_{}", placement), true))
        checkList += Format("[Active: {0}] ", false);
    requireSince("Reward", Instance()->_lastRewardDisplayedTime,
                 RemoteConfigManager::GetLong("ad_inters_time_reduce_reward"));
    requireSince("Interval", Instance()->_lastIntersDisplayedTime,
                 RemoteConfigManager::GetLong("ad_inters_time_interval"));
    // With a start of 0, the elapsed time is the clock's own reading: at 20 seconds with 30
    // required, the list gets `[TimePlay: 20]`.
    requireSince("TimePlay", 0, SecondsToPlayFirst());
    if (!HasEnoughSteps())
        checkList += Format("[Step: {0}] ", UserData::StepInterstitial());
    const std::int64_t requiredLevel = RemoteConfigManager::GetLong("ad_inters_player_level_to_show");
    // A player exactly at the required level passes.
    if (UserData::PlayerLevel() < requiredLevel)
        checkList += Format("[PlayerLevel: {0} <  {1}] ", UserData::PlayerLevel(), requiredLevel);
    return checkList.empty();
}

void AdsManager::ShowInterstitial(std::string_view placement, std::string_view adName, float timeWaitToLoading,
                                  const Action& onAdStartCallShow, float delayAfterStartCallShow,
                                  Data::ShowDone onAdShowDone)
{
    if (std::string checkList; !IsCanShowInterstitial(placement, checkList)) {
        AdLog::LogDebug("AdsManager:ShowInterstitial: Not eligible to show interstitial: " + checkList);
        return onAdShowDone(AdShowStatus::NotPassRequire);
    }

    // The dereference relies on the gate, which refuses when there is no adapter.
    AbstractNetworkManager& network = *IntersNetwork();
    // Read once, before the start callback runs, so the callback and the delay follow the same
    // answer.
    const bool isReady = network.IsInterstitialReadyToShow(adName);
    // With no ready ad and no waiting time the callback is skipped, but the request still goes to
    // the adapter along with `onAdShowDone`.
    if (isReady || timeWaitToLoading > 0)
        onAdStartCallShow();
    // The delay applies only to a ready ad. With a delay of 1.5 and a wait of 5, a ready ad gets
    // 1.5, while one still loading gets the wait of 5 and a delay of 0.
    network.ShowInterstitial(placement, adName, timeWaitToLoading, isReady ? delayAfterStartCallShow : 0,
                             std::move(onAdShowDone));
    // The steps restart once the show has been requested, whatever its result. With a threshold of
    // 3, a count of 4 goes to 0, not to 1.
    if (HasEnoughSteps())
        UserData::SetStepInterstitial(0);
}

void AdsManager::ShowInterstitial(std::string_view placement, float timeWaitToLoading, const Action& onAdStartCallShow,
                                  float delayAfterStartCallShow, Data::ShowDone onAdShowDone)
{
    ShowInterstitial(placement, {}, timeWaitToLoading, onAdStartCallShow, delayAfterStartCallShow,
                     std::move(onAdShowDone));
}

void AdsManager::ShowInterstitial(std::string_view placement, const Action& onAdStartCallShow,
                                  float delayAfterStartCallShow, Data::ShowDone onAdShowDone)
{
    ShowInterstitial(placement, 0, onAdStartCallShow, delayAfterStartCallShow, std::move(onAdShowDone));
}

void AdsManager::ShowInterstitialImmediately(std::string_view placement, std::string_view adName,
                                             Data::ShowDone onAdShowDone)
{
    // Neither reads the gate nor resets the steps. Unlike `ShowOpenAd`, it answers even without an
    // adapter, so a rewarded show that falls back to it still gets a result.
    if (AbstractNetworkManager* network = IntersNetwork())
        network->ShowInterstitial(placement, adName, 0, 0, std::move(onAdShowDone));
    else
        onAdShowDone(AdShowStatus::NoMediation);
}

void AdsManager::IncreaseStepInterstitial(int numStep)
{
    // Saturating, so a count at the top of its range stays there instead of wrapping to a negative
    // number that would fail the step check.
    UserData::SetStepInterstitial(SaturatingAdd(UserData::StepInterstitial(), numStep));
}

void AdsManager::LoadRewarded(std::string_view adName)
{
    if (AbstractNetworkManager* network = RewardNetwork())
        network->LoadRewarded(adName);
}

AbstractRewarded* AdsManager::GetRewardedByName(std::string_view adName)
{
    return RewardNetwork() ? RewardNetwork()->GetRewardedByName(adName) : nullptr;
}

void AdsManager::ShowRewarded(std::string_view placement, std::string_view adName, float timeWaitToLoading,
                              Data::RewardDone onAdShowDone, bool isUseInterBackup)
{
    // Answered inside the call, and `isUseInterBackup` plays no part: the backup only follows an
    // answer from the rewarded adapter.
    if (!RewardNetwork())
        return onAdShowDone(AdShowStatus::NoMediation, false);

    // Turns an interstitial's answer into a reward answer: `ShowOk` earns the reward and any other
    // status does not. It copies `onAdShowDone`, so it must be built before the next statement
    // moves that callback away.
    const auto onBackupDone = Data::ShowDone::Unbound(
        [onAdShowDone](AdShowStatus status) { onAdShowDone(status, status == AdShowStatus::ShowOk); });
    // The placement is copied into a string because the answer may come after the caller's text,
    // which the view only points to, is gone.
    const auto onRewardedDone = [=, done = std::move(onAdShowDone),
                                 place = std::string(placement)](AdShowStatus status, bool isRewardEarned) {
        // Only the status decides on the backup. An ad that was shown but closed without earning
        // arrives as `ShowOk` with false and goes straight to the caller, with no interstitial.
        if (status != AdShowStatus::ShowOk && isUseInterBackup)
            ShowInterstitialImmediately(place, {}, onBackupDone);
        else
            done(status, isRewardEarned);
    };
    RewardNetwork()->ShowRewarded(placement, adName, timeWaitToLoading, Data::RewardDone::Unbound(onRewardedDone));
}

void AdsManager::ShowRewarded(std::string_view placement, Data::RewardDone onAdShowDone, bool isUseInterBackup)
{
    ShowRewarded(placement, {}, 0, std::move(onAdShowDone), isUseInterBackup);
}

void AdsManager::ShowRewarded(std::string_view placement, std::string_view adName, Data::RewardDone onAdShowDone,
                              bool isUseInterBackup)
{
    ShowRewarded(placement, adName, 0, std::move(onAdShowDone), isUseInterBackup);
}

void AdsManager::ShowRewarded(std::string_view placement, float timeWaitToLoading, Data::RewardDone onAdShowDone,
                              bool isUseInterBackup)
{
    ShowRewarded(placement, {}, timeWaitToLoading, std::move(onAdShowDone), isUseInterBackup);
}

void AdsManager::AdBreakStart()
{
    // Starting and stopping need both the ad-break component and an interstitial adapter; if
    // either is absent the call does nothing.
    if (AdBreak* adBreak = Live(&AdsManager::_adBreak); adBreak && IntersNetwork())
        adBreak->StartAutoAd();
}

void AdsManager::AdBreakStop()
{
    if (AdBreak* adBreak = Live(&AdsManager::_adBreak); adBreak && IntersNetwork())
        adBreak->StopAutoAd();
}

void AdsManager::AdBreakPause()
{
    // Pausing only sets a flag on the component, so it needs no adapter and can be done before
    // `AdBreakStart`.
    if (AdBreak* adBreak = Live(&AdsManager::_adBreak))
        adBreak->IsPaused = true;
}

void AdsManager::AdBreakResume()
{
    if (AdBreak* adBreak = Live(&AdsManager::_adBreak))
        adBreak->IsPaused = false;
}

} // namespace tapgrove::Pellux

/*
 * Tests the way from a request to show an ad to its one answer: refusals, delays, waits for a
 * load, failures, rewards, reports from other threads, and the checks that hold an interstitial
 * back. Done and RewardDone add the status to answers, the latter with a flag for the reward, and
 * WatchAd takes an ad through to its close. Answers are put off until a later frame, which is why
 * Frames or Wait stands between a request and the check of its answer.
 */
#include "PelluxSDK/Ads/AdsTest.h"
#include "PelluxSDK/Scripts/Components/SplashLoadingLite.h"
#include "PelluxSDK/Scripts/Managers/DataSdkManager.h"
#include "engine/platform/Workers.h"
#include "services/Services.h"

#include <thread>

namespace tapgrove::Pellux {
namespace {

using AdShowing = AdsTest;
using AdShowingThread = AdsTest;
using AdGate = AdsTest;
using UserData = DataSdkManager::UserData;

TEST_F(AdShowing, ARequestThatCannotGoOnIsAnsweredWithWhyButNeverInsideTheCall)
{
    StartAds(R"({"ad_openad_active": "false"})");
    AdsManager::ShowOpenAd("here", {}, Done());
    AdsManager::ShowInterstitialImmediately("here", "nobody", Done());
    AdsManager::ShowInterstitialImmediately("here", {}, Done());
    // An answer inside the call would run the caller's code before the request has returned.
    EXPECT_THAT(answers, IsEmpty());
    Frames();
    // The first three requests have been answered by now, so being offline touches the last one
    // alone.
    SetOnline(false);
    AdsManager::ShowRewarded("here", RewardDone());
    Frames();
    EXPECT_THAT(answers, ElementsAre("RemoveAd", "AdUnitNotExists", "AdNotAvailable", "NoInternet False"));
}

TEST_F(AdShowing, WithoutAnAdapterOrWithoutTheSdkNothingIsShown)
{
    // Runs first with nothing started and then with the SDK but no adapter; both have to answer
    // alike.
    for (const bool withSdk : {false, true}) {
        if (withSdk)
            StartSdk();
        answers.clear();
        AdsManager::ShowOpenAd("here", {}, Done());
        AdsManager::ShowInterstitial("here", {}, 0, Done());
        AdsManager::ShowInterstitialImmediately("here", {}, Done());
        AdsManager::ShowRewarded("here", RewardDone(), true);
        AdsManager::ShowBanner("here");
        AdsManager::HideAllBannerMrec();
        AdsManager::AdBreakStart();
        Frames(2);
        EXPECT_THAT(answers, ElementsAre("NotPassRequire", "NoMediation", "NoMediation False"));
        EXPECT_EQ(AdsManager::GetBannerSizeInPx(AdUnitSize::Banner), Vec2(0));
    }
    EXPECT_TRUE(Logged("Not eligible to show interstitial: [NoMediation]"));
}

TEST_F(AdShowing, AShownAdIsAnsweredAtItsCloseAndReloadsOnlyIfConfigured)
{
    for (const bool reloads : {false, true}) {
        StartAds("{}", "{}", reloads ? R"({"IsReloadAfterShow": true})" : "{}");
        LoadFullScreenAds();
        AdsManager::ShowInterstitial("here", {}, 0, Done());
        Wait(20);
        EXPECT_THAT(answers, IsEmpty());
        WatchAd();
        EXPECT_THAT(answers, ElementsAre("ShowOk"));
        EXPECT_EQ(Inter().Status, reloads ? AdStatus::Loaded : AdStatus::NotLoaded);
    }
}

TEST_F(AdShowing, ASecondRequestDuringTheDelayOrTheShowIsBusyAndTheFirstIsStillAnswered)
{
    StartAds();
    LoadFullScreenAds();
    // With game time at a stop, the delay of 2 seconds has to run in real time.
    Time::SetScale(0);
    AdsManager::ShowInterstitial("first", Action::Unbound([&] { answers.emplace_back("start"); }), 2, Done());
    Wait(1);
    AdsManager::ShowInterstitialImmediately("second", {}, Done());
    // After 1.9 seconds the ad is still held back. The start action has run by then, as it comes
    // before the refusal in the answers.
    Wait(0.9);
    EXPECT_FALSE(Look().ad);
    WatchAd();
    EXPECT_THAT(answers, ElementsAre("start", "AdBusyShowing", "ShowOk"));
    EXPECT_THAT(Events("ad_inters_show_success"), ElementsAre(testing::HasSubstr("first")));

    answers.clear();
    AdsManager::ShowOpenAd("first", {}, Done());
    AdsManager::ShowOpenAd("second", {}, Done());
    WatchAd();
    EXPECT_THAT(answers, ElementsAre("AdBusyShowing", "ShowOk"));
}

TEST_F(AdShowing, AFailureThatIsFollowedByACloseIsAnsweredOnce)
{
    StartAds();
    LoadFullScreenAds();
    SetNetwork(R"({"All": {"failure": "ShowFails"}})");
    AdsManager::ShowInterstitial("here", {}, 0, Done());
    Frames(3);
    // The failure has been reported by now, and this late close must not add a second answer or
    // event.
    Adapter().OnAdClosed(Inter());
    Frames(3);
    EXPECT_THAT(answers, ElementsAre("ShowFailed"));
    EXPECT_THAT(
        Events("ad_inters_show_"),
        ElementsAre(R"(ad_inters_show_failed {"ad_unit_name":"i","ad_placement":"here",)"
                    R"("ad_source":"TestNetwork","message":"The ad could not be shown"})",
                    R"(ad_inters_show_completed {"ad_unit_name":"i","ad_placement":"here","status":"ShowFailed"})"));
}

TEST_F(AdShowing, AWaitForALoadEndsWithTheAdAFailureOrItsBudget)
{
    struct Case {
        const char* network;
        double seconds;
        const char* outcome;
    };
    // Neither an ad that is ready after 0.3 seconds nor a failed load ends the wait before 1.5. A
    // load of 2.5 seconds is still shown, and one of 9 is given up at 3.8, later than the 2 passed
    // in.
    for (const Case& c : {Case{"{}", 1.5, "shown"}, Case{R"({"All": {"latency": 2.5}})", 2.6, "shown"},
                          Case{R"({"All": {"fillRate": 0}})", 1.5, "LoadTimeOut"},
                          Case{R"({"All": {"latency": 9}})", 3.8, "LoadTimeOut"}}) {
        SCOPED_TRACE(c.network);
        SetNetwork(c.network);
        StartAds();
        const double start = Time::RealNow();
        AdsManager::ShowOpenAd("here", 2, {}, Done());
        ASSERT_TRUE(WaitUntil([this] { return Look().ad || !answers.empty(); }));
        EXPECT_NEAR(Time::RealNow() - start, c.seconds, 0.15);
        EXPECT_EQ(Look().ad ? "shown" : answers.at(0), c.outcome);
    }
}

TEST_F(AdShowing, AnUnreportedShowKeepsWaitingAndARewardCountsUpToHalfASecondAfterTheClose)
{
    SetNetwork(R"({"All": {"failure": "ShowSilent"}})");
    StartAds();
    AbstractRewarded& unit = *AdsManager::GetRewardedByName();
    // The reward arrives 0.3 seconds after the close and counts, then 0.8 after it, past the half
    // second allowed.
    for (const double lateBy : {0.3, 0.8}) {
        LoadFullScreenAds();
        AdsManager::ShowRewarded("here", RewardDone());
        Wait(30);
        EXPECT_EQ(unit.Status, AdStatus::Showing);
        // The silent network reports no close and no reward, so the test makes both reports by
        // hand.
        Adapter().OnAdClosed(unit);
        Wait(lateBy);
        unit.IsCanClaimReward = true;
        Wait(0.1);
        EXPECT_EQ(unit.AdSourceName(), "");
    }
    EXPECT_THAT(answers, ElementsAre("ShowOk True", "ShowOk False"));
}

TEST_F(AdShowing, ComingBackFromADelayedAdStartsNoReturnAdEvenAfterAnotherRequestWasRefused)
{
    StartAds("{}", R"({"SPLASH_LOADING_LITE_TEMPLATE": "sdk/LoadingOverlay"})");
    DataSdkManager::PreloadTemplateResources();
    AdsManager::SetCanShowBackOpenAd(true);
    LoadFullScreenAds();
    AdsManager::ShowInterstitial("first", {}, 2);
    // Refused while the first waits out its delay, and must not undo what holds the return ad
    // back.
    AdsManager::ShowInterstitial("second");
    WatchAd();
    EXPECT_THAT(Events("ad_openad_show"), IsEmpty());

    // A real return does bring the open ad, so the silence above is not due to the feature being
    // off.
    Background();
    Foreground();
    WatchAd();
    EXPECT_THAT(Events("ad_openad_show_success"), ElementsAre(testing::HasSubstr("return_game")));
}

TEST_F(AdShowingThread, TheSourceAndTheRewardMayBeReportedWhileTheMainThreadUsesThem)
{
    // With no latency and no seconds to watch, the reports follow the request closely. The long
    // name lives on the heap, where a read in the middle of a write is more likely to show.
    SetNetwork(
        R"({"All": {"latency": 0, "rewardSeconds": 0, "source": "A network with a name too long to fit inline"}})");
    StartAds();
    AbstractRewarded& unit = *AdsManager::GetRewardedByName();
    for (int round = 0; round < 30; ++round) {
        // The harness lets workers settle after a frame, so start the reports by hand.
        Services::AdNetwork().LoadAd({AdKind::Rewarded, "r"});
        Services::AdNetwork().ShowAd({AdKind::Rewarded, "r"});
        Workers::Dispatch();
        // Seeing the flag orders the two threads, so the source is read first, however quick the worker was.
        do {
            // Copies the name while a worker may be setting it; the copy has to be empty or whole.
            const std::string source = unit.AdData().AdSourceName;
            ASSERT_TRUE(source.empty() || source.ends_with("inline"));
        } while (!unit.IsCanClaimReward);
        unit.Reset();
        PressKey(Key::Escape);
    }
}

TEST_F(AdShowingThread, RequestsFromManyThreadsAreEachAnsweredOnceOnTheMainThread)
{
    StartAds();
    MaxNetworkManager& adapter = Adapter();
    // The id of the main thread is taken here, when the callback is made, and compared when it
    // runs.
    const auto done = Data::ShowDone::Unbound([&, main = std::this_thread::get_id()](AdShowStatus) {
        answers.emplace_back(std::this_thread::get_id() == main ? "main" : "other");
    });
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([&] {
            for (int request = 0; request < 10; ++request)
                adapter.ShowInterstitial("here", "inter", 0, 0, done);
        });
    }
    // Runs frames while the threads may still be sending, so that requests can arrive in the
    // middle of the main loop's work.
    Frames(5);
    for (std::thread& thread : threads)
        thread.join();
    // Answers the requests that came in after those frames.
    Frames();
    EXPECT_EQ(answers, std::vector<std::string>(40, "main"));
}

TEST_F(AdShowingThread, ReportsThatAreUnderWayWhenTheAdapterGoesAreDropped)
{
    SetNetwork(R"({"All": {"latency": 0}})");
    StartAds();
    AdsManager::LoadInterstitial();
    Workers::Dispatch();
    // One load is already with the workers and another has just been requested when the manager
    // goes.
    Services::AdNetwork().LoadAd({AdKind::Interstitial, "i"});
    AdsManager::Instance()->Owner().Destroy();
    Frames();
    // Empties the event log, so that just what is written after the manager's end counts.
    dataFolder.Write("analytics.jsonl", "");
    Frames(3);
    EXPECT_EQ(AdsManager::GetInterstitialByName(), nullptr);
    EXPECT_THAT(Events("ad_"), IsEmpty());
}

TEST_F(AdGate, EveryFailingCheckGivesItsReasonInOrder)
{
    StartAds(R"({"ad_inter_active_shop": "false", "ad_inters_time_reduce_reward": "40", "ad_inters_time_interval": "30",
                 "ad_inters_time_play_to_show": "60", "ad_inters_time_first_open_to_show": "120",
                 "ad_inters_step": "2", "ad_inters_player_level_to_show": "3"})");
    const auto reasons = [](std::string_view placement) {
        std::string checkList;
        const bool allowed = AdsManager::IsCanShowInterstitial(placement, checkList);
        EXPECT_EQ(allowed, checkList.empty());
        return checkList;
    };
    LoadFullScreenAds();
    AdsManager::ShowRewarded("closed early", RewardDone());
    WatchAd();
    // The ad was closed before its reward was earned, so it does not start the time that has to
    // pass after a reward.
    EXPECT_THAT(reasons("shop"), Not(testing::HasSubstr("Reward")));

    LoadFullScreenAds();
    AdsManager::ShowRewarded("watched", RewardDone());
    // Longer than the 3 seconds that a rewarded ad asks for by default.
    WatchAd(4);
    // Goes round the checks, but still starts the interval between interstitials.
    AdsManager::ShowInterstitialImmediately("past the gate");
    WatchAd();
    Time::PassRealTime(12);
    // The numbers are seconds gone by, not seconds left: 13 of 40 since the reward, 12 of 30 since
    // the interstitial, and 19 of play time.
    EXPECT_THAT(reasons("shop"),
                testing::MatchesRegex(R"(\[Active: False\] \[Reward: 13\.[0-9]*\] \[Interval: 12\.[0-9]*\] )"
                                      R"(\[TimePlay: 19\.[0-9]*\] \[Step: 0\] \[PlayerLevel: 0 <  3\] )"));

    AdsManager::IncreaseStepInterstitial(2);
    UserData::SetPlayerLevel(3);
    Time::PassRealTime(60);
    // 79 is over the 60 for play time, so it is the 120 for a first open that still refuses; 41
    // more seconds bring it to 120.
    EXPECT_THAT(reasons("elsewhere"), testing::MatchesRegex(R"(\[TimePlay: 79\.[0-9]*\] )"));
    Time::PassRealTime(41);
    EXPECT_EQ(reasons("elsewhere"), "");

    // The steps are spent even though no ad is ready, and the start action is skipped.
    answers.clear();
    AdsManager::ShowInterstitial("elsewhere", Action::Unbound([&] { answers.emplace_back("start"); }), 0, Done());
    EXPECT_EQ(UserData::StepInterstitial(), 0);
    Frames();
    EXPECT_THAT(answers, ElementsAre("AdNotAvailable"));
}

} // namespace
} // namespace tapgrove::Pellux

/*
 * Tests the parts that start ads by themselves or make room for them: timed ad breaks, the banner
 * that takes turns with an MRec, and the layout box that grows when banners are off. The cases let
 * the timers run against the local network and read the result from the scene, the rectangles of
 * the views and the log. The expected seconds follow from the periods set at the start of each
 * case.
 */
#include "PelluxSDK/Ads/AdsTest.h"
#include "PelluxSDK/Scripts/Components/Ads/BannerCollapsiable.h"

namespace tapgrove::Pellux {
namespace {

class AdBreaks : public AdsTest {
protected:
    void StartBreaks(std::string_view remoteValues = "{}", float period = 5)
    {
        StartAds(remoteValues,
                 Format(R"({{"ADBREAK_ENABLE": true, "ADBREAK_TEMPLATE": "sdk/AdBreak", "ADBREAK_TIME_SHOW": {0}}})",
                        period));
        LoadFullScreenAds();
        AdsManager::AdBreakStart();
    }

    /// The seconds until the countdown begins, to the nearest; -1 when it does not within `limit`.
    int SecondsToBreak(double limit = 12)
    {
        // The default limit of 12 leaves room for two periods of 5 seconds, so a skipped turn
        // shows as 10 and not as -1.
        const double start = Time::RealNow();
        return WaitUntil([] { return Scene::FindObject("AdBreakOverlay") != nullptr; }, limit)
                   ? RoundToInt(Time::RealNow() - start)
                   : -1;
    }
};

using CollapsibleBanner = AdsTest;
using MrecLayout = AdsTest;

TEST_F(AdBreaks, ThePeriodAndTheGateDecideWhenOneComes)
{
    struct Case {
        const char* remote;
        float setting;
        int seconds;
    };
    // A remote 0.5 leaves the period at 5, while 8 replaces it. Seven seconds of play time refuse
    // the turn at 5 and let the one at 10 through.
    for (const Case& c : {Case{R"({"ad_break_time_show": "0.5"})", 5, 5}, Case{R"({"ad_break_time_show": "8"})", 5, 8},
                          Case{R"({"ad_inters_time_play_to_show": "7"})", 5, 10},
                          Case{R"({"ad_inter_active_ad_break": "false"})", 5, -1}, Case{"{}", 0, -1}}) {
        StartBreaks(c.remote, c.setting);
        EXPECT_EQ(SecondsToBreak(), c.seconds) << c.remote;
    }
    EXPECT_EQ(CountLogged("AdBreak: No period is set"), 1);
}

TEST_F(AdBreaks, APausedGameHoldsTheTimerAndAPausedBreakSkipsItsTurn)
{
    StartBreaks();
    Time::SetScale(0);
    // The timer follows game time, so 12 real seconds at scale 0 use up none of it.
    EXPECT_EQ(SecondsToBreak(), -1);
    Time::SetScale(1);
    AdsManager::AdBreakPause();
    Wait(7);
    AdsManager::AdBreakResume();
    // The turn at 5 fell into the pause; the next is due at 10, 3 seconds after the wait of 7.
    EXPECT_EQ(SecondsToBreak(), 3);
}

TEST_F(AdBreaks, AnAdThatHasGoneStaleCostsOneBreakAndNotAllOfThem)
{
    StartBreaks();
    // The ad is too old for the turn at 5, and the 10 below shows that a fresh one is there for
    // the next turn.
    Time::PassRealTime(3601);
    EXPECT_EQ(SecondsToBreak(), 10);
}

TEST_F(AdBreaks, TheTimeScaleComesBackHoweverTheBreakEnds)
{
    struct Case {
        const char* failure;
        double seconds;
    };
    for (const Case& c : {Case{"None", 1}, Case{"ShowFails", 3.5}, Case{"ShowSilent", 6.4}}) {
        SCOPED_TRACE(c.failure);
        SetNetwork(Format(R"({{"All": {{"failure": "{0}"}}}})", c.failure));
        StartBreaks();
        Time::SetScale(0.5f);
        // Five seconds of game time at scale 0.5 take 10 real ones.
        ASSERT_EQ(SecondsToBreak(), 10);
        Wait(c.seconds - 0.5);
        EXPECT_EQ(Time::Scale(), 0);
        // The case "None" is ended by hand, half a second into the break; the other two end by
        // themselves.
        if (c.seconds < 3)
            AdsManager::AdBreakStop();
        Wait(0.5);
        EXPECT_EQ(Time::Scale(), 0.5f);
        EXPECT_FALSE(Scene::FindObject("AdBreakOverlay"));
    }
}

TEST_F(CollapsibleBanner, ItComesAndGoesAtItsUnitsEdgeAndOtherViewsMakeWay)
{
    StartAds("{}", R"({"BANNER_COLL_ENABLE": true, "BANNER_COLL_TIME_SHOW": 4, "BANNER_COLL_TIME_HIDE": 2})",
             R"({"Position": "Top"})");
    AdsManager::ShowBanner("here");
    AdsManager::BannerCollapsibleActive(1);
    std::string seen;
    // Samples at 0.6, 1.6 and so on stay clear of the changes at whole seconds.
    Wait(0.6);
    for (int second = 0; second < 8; ++second, Wait(1))
        seen += Format("{0}{1} ", ViewRect("Banner") ? "b" : "", ViewRect("MRec") ? "m" : "");
    // The MRec comes after the delay of 1, stays for two samples and then leaves the banner four;
    // no sample holds both.
    EXPECT_EQ(seen, "b m m b b b b m ");
    EXPECT_EQ(Scene::FindObject("Band")->WorldRect(), (Rect{{0, 540}, {1920, 1080}}));
    EXPECT_EQ(Scene::FindObject("Collapse")->WorldRect().At({1, 0}), Vec2(1920, 540));

    AdsManager::HideAllMrec();
    // Longer than the 4 seconds after which the MRec would have come back.
    Wait(5);
    EXPECT_TRUE(ViewRect("Banner"));
    EXPECT_FALSE(ViewRect("MRec") || Scene::FindObject("Band"));
}

TEST_F(CollapsibleBanner, AnUnknownUnitFallsBackToTheFirstAndPeriodsOfZeroDoNotFlicker)
{
    StartAds("{}", R"({"BANNER_COLL_ENABLE": true, "BANNER_COLL_AD_NAME": "nobody",
                        "BANNER_COLL_TIME_SHOW": 0, "BANNER_COLL_TIME_HIDE": 0})");
    EXPECT_TRUE(TakeError("BannerCollapsiable: nobody was not found."));
    AdsManager::BannerCollapsibleActive();
    Wait(4.5);
    EXPECT_TRUE(ViewRect("MRec"));
    // Three shows in 4.5 seconds fit about one change a second; a change in each frame would give
    // far more.
    EXPECT_EQ(Events("ad_banner_show ").size(), 3u);
}

TEST_F(MrecLayout, WithoutBannersOneEdgeOfTheBoxMoves)
{
    struct Case {
        const char* bannersOn;
        Vec2 screen;
        float leftBottom;
        Rect anchors;
    };
    // In landscape the left edge moves to the value given, 0; in portrait the top edge moves to
    // 0.9 and the left one stays.
    for (const Case& c : {Case{"true", {1920, 1080}, 0, {{0.25f, 0.25f}, {0.5f, 0.5f}}},
                          Case{"false", {1920, 1080}, 0, {{0, 0.25f}, {0.5f, 0.5f}}},
                          Case{"false", {1080, 1920}, -1, {{0.25f, 0.25f}, {0.5f, 0.9f}}}}) {
        GetDevice().metrics.size = c.screen;
        StartAds(Format(R"({{"ad_banner_active": "{0}"}})", c.bannersOn));
        const Anchoring anchoring =
            Content::Spawn(Format(R"({{"name": "Box", "anchorMin": 0.25, "anchorMax": 0.5, "components":
            {{"MrecLayoutAdjuster": {{"_rectBoxContent": ".", "_minAnchorLeftBottom": {0}}}}}}})",
                                  c.leftBottom))
                .GetAnchoring();
        EXPECT_EQ((Rect{anchoring.anchorMin, anchoring.anchorMax}), c.anchors);
    }
}

} // namespace
} // namespace tapgrove::Pellux

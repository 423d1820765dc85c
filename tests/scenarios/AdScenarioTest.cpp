/*
 * Plays the game with its ads from launch to result and checks when an ad may come, what it blocks
 * meanwhile and which events it leaves behind. Remote values, saved preferences and the behavior
 * of the test ad network are files in the data folder, written before the launch or the request
 * that is to go by them. The scenarios then let time pass, look at the screen and read the
 * analytics journal back. That journal keeps growing, so it is emptied wherever earlier events
 * would blur the result. Many expected durations are sums of the splash screen's waiting steps.
 */
#include "PelluxSDK/Scripts/Managers/Ads/AdsManager.h"
#include "PelluxSDK/Scripts/Managers/DataSdkManager.h"
#include "Scripts/Global/GlobalManager.h"
#include "Scripts/Global/SplashCtrl.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "game/presentation/panels/GameResultPanelController.h"
#include "playtest/Player.h"
#include "services/local/LocalRemoteConfig.h"
#include "support/Journals.h"
#include "support/ScenarioTest.h"

#include <gmock/gmock.h>

namespace tapgrove {
namespace {

using Pellux::AdsManager;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AdScenario : public ScenarioTest {
protected:
    /// As on a fresh install, with these remote values.
    void Install(std::string_view remoteValues = "{}")
    {
        // Quitting comes first, so that the next launch is the one to find the fresh files.
        Quit();
        dataFolder.Write("prefs.json", "{}");
        dataFolder.Write("remote-config.json", remoteValues);
        ForgetEvents();
    }

    void LaunchToMenu()
    {
        Launch();
        player.WaitFor(Player::Prompt::Menu);
        // The launch leaves events of its own, the splash ad's among them; after this, the journal
        // holds only what the test brings about.
        ForgetEvents();
    }

    void LaunchToField()
    {
        LaunchToMenu();
        player.StartNewGame();
        player.TakeOpeningPick();
    }

    void SwitchOn(const std::string& setting)
    {
        // The key is matched from its name to its value, without the opening quote. The setting
        // has to stand at false in the file for the text to be found.
        EditContent("data/sdk/SdkSettings.json", setting + "\": false", setting + "\": true");
    }

    bool AdComes(double seconds)
    {
        // True at once if an ad is already up, so an earlier ad has to be closed before this can
        // tell of a new one.
        return WaitUntil([this] { return Look().ad; }, seconds);
    }

    bool MRecComes(double seconds)
    {
        return WaitUntil([this] { return Glance().ByPath("Ad/MRec").has_value(); }, seconds);
    }

    void CloseAd()
    {
        TapPath("Ad/Close");
        // Gives the closing time to finish, so that what follows sees the game as the ad leaves
        // it.
        Wait(0.7);
    }

    void LeaveFor(double seconds)
    {
        Background();
        Wait(seconds);
        Foreground();
    }

    // Lines are picked by how they begin. A space at the end of the prefix keeps "ad_openad_show "
    // from also matching ad_openad_show_completed.
    std::vector<std::string> Events(std::string_view prefix) const { return AnalyticsLines(dataFolder, prefix); }
    void ForgetEvents() { dataFolder.Write("analytics.jsonl", ""); }

    Player player{*this};
};

class SplashScenario : public AdScenario {
protected:
    /// Whole seconds since the launch.
    int WaitForEnd()
    {
        // The splash counts as over when its controller has left the scene. The time is rounded
        // down, so a few frames more than 3 s still give 3.
        EXPECT_TRUE(WaitUntil([] { return !Scene::Find<SplashCtrl>(); }));
        return FloorToInt(Time::RealNow());
    }
};

TEST_F(SplashScenario, ItShowsProgressThenItsAdAndLeavesTheMenuReady)
{
    GetDevice().metrics.refreshRate = 90;
    Launch();
    EXPECT_TRUE(Look().ByText("Loading 0%"));
    // The splash runs at 30 frames whatever the display can do; the 90 of this device applies only
    // once it is over.
    EXPECT_EQ(Application::TargetFrameRate(), 30);
    EXPECT_FALSE(GetDevice().vsync);
    EXPECT_TRUE(WaitUntil([this] { return Look().Shows("Loading 70%"); }, 2));
    // The menu is already loaded underneath the splash, but the object named Tune waits until the
    // splash has ended.
    EXPECT_EQ(Look().scene, "MainMenu");
    EXPECT_FALSE(Scene::FindObject("Tune"));

    ASSERT_TRUE(AdComes(2));
    // Far longer than the splash's own time limits: once an ad is on screen, only closing it lets
    // the splash end.
    Wait(40);
    EXPECT_FALSE(GlobalManager::IsSplashEnded());
    CloseAd();
    EXPECT_TRUE(GlobalManager::IsSplashEnded() && GlobalManager::Instance() && Scene::FindObject("Tune"));
    EXPECT_FALSE(Scene::Find<SplashCtrl>(Search::All) || Look().ad);
    EXPECT_EQ(Application::TargetFrameRate(), 90);
    // The duration of 43 is about 3 s up to the ad plus the 40 s for which it stayed open. A
    // superset is enough here because the launch logs other events too.
    EXPECT_THAT(
        AnalyticsLines(dataFolder),
        testing::IsSupersetOf(
            {R"(ad_openad_load_success {"ad_unit_name":"test-app-open","duration":"1","ad_source":"TestNetwork"})",
             R"(ad_openad_show {"ad_placement":"splash_loading","ad_unit_name":""})",
             R"(ad_openad_show_completed {"ad_placement":"splash_loading","ad_unit_name":"test-app-open","status":"ShowOk"})",
             R"(splash_loading_end {"duration":"43"})"}));
    EXPECT_THAT(Events("ad_impression"),
                ElementsAre(HasSubstr(R"("ad_format":"OpenAd","currency":"USD","value":0.01)")));
    TapText("New Game");
}

TEST_F(SplashScenario, RemoteValuesChooseItsAdOrNone)
{
    // A null ad means that none may come and that the splash ends after its 3 s without waiting
    // for one.
    struct Case {
        const char* remote;
        const char* ad;
    };
    for (const Case& c :
         {Case{R"({"ad_openad_active": "false"})", nullptr}, Case{R"({"ad_splash_type": "1"})", "Interstitial ad"},
          Case{R"({"ad_splash_type": "1", "ad_inters_active": "false"})", nullptr},
          Case{R"({"ad_splash_show_from_session": "2"})", nullptr}}) {
        SCOPED_TRACE(c.remote);
        Install(c.remote);
        Launch();
        if (c.ad)
            EXPECT_TRUE(AdComes(4) && Look().Shows(c.ad));
        else
            EXPECT_EQ(WaitForEnd(), 3);
    }
    // The same installation launched once more is its second session, which the last row's remote
    // value asks for, so now the ad comes.
    Launch();
    EXPECT_TRUE(AdComes(4) && Look().Shows("App-open ad"));
}

TEST_F(SplashScenario, OfflineItGivesUpOnTheAdAndTheAdsComeWithTheConnection)
{
    GetDevice().reachability = Reachability::NotReachable;
    Launch();
    // Three seconds of the menu, five for the load and three for the show.
    EXPECT_EQ(WaitForEnd(), 11);
    EXPECT_THAT(Events("ad_openad_load_failed"), Contains(HasSubstr("No internet connection")));
    EXPECT_THAT(Events("ad_openad_show"), IsEmpty());

    // With the connection back, 20 s leave room for a new load; the interstitial then shows that
    // the ads recover without a new launch.
    SetOnline(true);
    Wait(20);
    AdsManager::ShowInterstitialImmediately("later");
    EXPECT_TRUE(AdComes(1));
}

TEST_F(SplashScenario, SilentRemoteConfigurationHoldsItForFifteenSeconds)
{
    options.remoteConfig = std::make_shared<LocalRemoteConfig>(dataFolder.Path(), "", ServiceHealth::Silent);
    Launch();
    // Just short of the limit the splash still stands at 30%. The ad follows about 3 s after the
    // limit, hence the duration of 18.
    Wait(14.9);
    EXPECT_EQ(Look().scene, "Splash");
    EXPECT_TRUE(Look().ByText("Loading 30%"));
    EXPECT_TRUE(AdComes(3.5));
    CloseAd();
    EXPECT_THAT(Events("splash_"), ElementsAre(R"(splash_loading_end {"duration":"18"})"));
}

TEST_F(SplashScenario, AnAdNetworkThatNeverStartsOrNeverShowsDoesNotKeepThePlayerOut)
{
    // Ten seconds for the network, where it is silent; then three of the menu and three for the show.
    for (const auto& [network, seconds] :
         {std::pair{R"({"starts": false})", 16}, {R"({"All": {"failure": "ShowSilent"}})", 6}}) {
        // Replaces the file of the round before, so the second round has a network that starts but
        // stays silent when asked to show.
        dataFolder.Write("ad-network.json", network);
        Launch();
        EXPECT_EQ(WaitForEnd(), seconds) << network;
        // The tap proves that nothing invisible still covers the menu.
        TapText("New Game");
    }
}

TEST_F(SplashScenario, WhileAgeConsentIsOpenItLoadsTheMRecForThreeSeconds)
{
    Install(R"({"app_age_consent_active": "true", "ad_openad_active": "false"})");
    Launch();
    // Three seconds of the menu and three for the MRec, with the app-open ad switched off so that
    // it adds nothing.
    EXPECT_EQ(WaitForEnd(), 6);
    EXPECT_THAT(Events("ad_banner_load "), ElementsAre(HasSubstr("test-mrec-right")));

    // Stored with the installation, so the next launch finds the consent given and saves the three
    // extra seconds.
    Pellux::DataSdkManager::UserData::SetAgeConsentSubmited(true);
    Launch();
    EXPECT_EQ(WaitForEnd(), 3);
}

TEST(SplashFrameRate, OnlyDisplaysOfNinetyHertzGetMoreThanSixty)
{
    // The rate is rounded before it is judged, so 89.5 passes as 90 and 89.4 does not. 119 still
    // gets 90, but 120 gets 60.
    for (const auto& [hertz, rate] : {std::pair{60.0f, 60}, {89.4f, 60}, {89.5f, 90}, {119.0f, 90}, {120.0f, 60}})
        EXPECT_EQ(SplashCtrl::TargetFrameRateFor(hertz), rate) << hertz;
}

TEST_F(AdScenario, AResultBringsAnInterstitialThatHoldsThePanelAndIsPaidFor)
{
    dataFolder.Write("ad-network.json", R"({"Interstitial": {"revenue": 0.03, "source": "Acorn"}})");
    LaunchToField();
    // Too soon after the first launch the interstitial is held back, so a minute is let pass
    // before the result.
    Time::PassRealTime(60);
    ForgetEvents();
    GameResultPanelController::Instance()->ShowWin();
    // The second result must be ignored: the panel says "Victory!" and the events name game_win.
    GameResultPanelController::Instance()->ShowLose();
    ASSERT_TRUE(AdComes(1));
    // The ad stays up for 10 s, and the panel must still be there afterwards instead of having run
    // out behind it.
    Wait(10);
    CloseAd();
    EXPECT_TRUE(Look().Shows("Victory!"));
    player.WaitFor(Player::Prompt::Menu);

    const std::string unit = R"("ad_unit_name":"test-interstitial")";
    // The order counts. The request is logged before a unit is known and so has an empty name,
    // payment comes before completion, and the next ad is loaded only after this one has closed.
    EXPECT_THAT(Events("ad_"),
                ElementsAre(R"(ad_inters_show {"ad_placement":"game_win","ad_unit_name":""})", "ad_interstitial=1",
                            "ad_total=1",
                            R"(ad_inters_show_success {"ad_placement":"game_win",)" + unit + R"(,"ad_source":"Acorn"})",
                            R"(ad_impression {"ad_platform":"AppLovin","ad_source":"Acorn",)" + unit +
                                R"(,"ad_format":"Interstitial","currency":"USD","value":0.03})",
                            "ad_inters_show_completed {" + unit + R"(,"ad_placement":"game_win","status":"ShowOk"})",
                            "ad_inters_load {" + unit + "}",
                            "ad_inters_load_success {" + unit + R"(,"duration":"1","ad_source":"Acorn"})"));
    // AllOf has no using declaration above; it is found through its arguments, which are types of
    // the testing namespace.
    EXPECT_THAT(AttributionLines(dataFolder), Contains(AllOf(HasSubstr("0.03"), HasSubstr("game_win"))));
}

TEST_F(AdScenario, LongRunLostByIdlingEndsWithAnInterstitial)
{
    LaunchToField();
    // Ends every turn without acting until the game asks for something else, which must be because
    // it is lost.
    while (player.WaitForPrompt() == Player::Prompt::Turn)
        player.EndTurn();
    EXPECT_EQ(player.LastResult(), Player::Result::Lost);
    EXPECT_THAT(Events("ad_inters_show_completed"), ElementsAre(HasSubstr(R"("game_lose","status":"ShowOk")")));
}

TEST_F(AdScenario, EachGateKeepsTheResultInterstitialAway)
{
    struct Case {
        const char* remote;
        bool shown;
        double played = 200;
        /// Comes just before the result.
        void (*before)() = nullptr;
    };
    // The first three rows part two time gates. After 35 s the one counted from the first opening
    // blocks, and setting it to 0 lets the ad through; with no time played, another gate still
    // holds. Switching off ads for wins does not touch this loss. The step gate opens after one
    // increase, and an interstitial or rewarded ad just before keeps the next one away.
    for (const Case& c : {
             Case{"{}", false, 35},
             Case{R"({"ad_inters_time_first_open_to_show": "0"})", true, 35},
             Case{R"({"ad_inters_time_first_open_to_show": "0"})", false, 0},
             Case{R"({"ad_inter_active_game_lose": "false"})", false},
             Case{R"({"ad_inter_active_game_win": "false"})", true},
             Case{R"({"ad_inters_active": "false"})", false},
             Case{R"({"ad_inters_player_level_to_show": "1"})", false},
             Case{R"({"ad_inters_step": "1"})", false},
             Case{R"({"ad_inters_step": "1"})", true, 200, [] { AdsManager::IncreaseStepInterstitial(); }},
             Case{"{}", false, 200, [] { AdsManager::ShowInterstitial("earlier"); }},
             Case{"{}", false, 200, [] { AdsManager::ShowRewarded("earlier", {}); }},
         }) {
        SCOPED_TRACE(Format("{0} after {1} s", c.remote, c.played));
        Install(c.remote);
        LaunchToMenu();
        // Loads the field directly, so that the time played is just what the row passes.
        Scene::Load("Gameplay");
        Time::PassRealTime(c.played);
        if (c.before)
            c.before();
        // In the rows that ask for an earlier ad, it is watched and closed here, so that the
        // result falls right behind it.
        if (AdComes(0.2)) {
            Wait(4);
            CloseAd();
        }
        GameResultPanelController::Instance()->ShowLose();
        EXPECT_EQ(AdComes(1), c.shown);
        player.WaitFor(Player::Prompt::Menu);
    }
}

TEST_F(AdScenario, ComingBackAfterAWhileShowsAnAdAndThenPutsEverythingBack)
{
    Launch();
    Wait(2);
    // This absence falls into the splash and must not bring an ad of its own; the check below
    // finds the splash's alone.
    LeaveFor(40);
    player.WaitFor(Player::Prompt::Menu);
    AdsManager::ShowBanner("menu");
    // An unusual speed shows whether the old value is put back or the speed is merely set to 1.
    Time::SetScale(0.5f);
    // Twenty seconds are too short an absence for an ad, forty are long enough.
    LeaveFor(20);
    EXPECT_FALSE(AdComes(2));
    EXPECT_THAT(Events("ad_openad_show "), ElementsAre(HasSubstr("splash_loading")));

    ForgetEvents();
    LeaveFor(40);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(Look().ByPath("Ad/Banner"));
    ASSERT_TRUE(AdComes(1));
    // The ad stays open as long as the absence that brought it, and closing it must not count as
    // another return.
    Wait(40);
    CloseAd();
    EXPECT_FALSE(AdComes(2));
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_TRUE(Look().ByPath("Ad/Banner") && Look().ByText("New Game")->tappable);
    EXPECT_THAT(Events("ad_openad_show_completed"),
                ElementsAre(HasSubstr(R"("return_game","ad_unit_name":"test-app-open","status":"ShowOk")")));
}

TEST_F(AdScenario, WithNoAdToComeBackToTheOverlayGoesAfterTenSeconds)
{
    dataFolder.Write("ad-network.json", R"({"AppOpen": {"fillRate": 0}})");
    LaunchToMenu();
    LeaveFor(40);
    Wait(9);
    EXPECT_FALSE(Look().ByText("New Game")->tappable);
    // Leaving again during the wait must not start the ten seconds afresh: the overlay has to be
    // gone within 5 s of coming back.
    LeaveFor(40);
    EXPECT_TRUE(WaitUntil([] { return Time::Scale() == 1; }, 5));
    TapText("New Game");
}

TEST_F(AdScenario, ARewardIsEarnedByWatchingOrByTheInterstitialThatStandsIn)
{
    // A null ad means that none appears. The answer joins the status with whether the reward was
    // earned, since a rewarded ad closed after 1 s is shown well but earns nothing.
    struct Case {
        const char* network;
        bool backup;
        const char* ad;
        double watched;
        const char* answer;
    };
    constexpr const char* Failing = R"({"Rewarded": {"failure": "ShowFails"}})";
    LaunchToMenu();
    for (const Case& c :
         {Case{"{}", true, "Rewarded ad", 4, "ShowOk True"}, Case{"{}", true, "Rewarded ad", 1, "ShowOk False"},
          Case{Failing, false, nullptr, 0, "ShowFailed False"},
          Case{Failing, true, "Interstitial ad", 0, "ShowOk True"}}) {
        dataFolder.Write("ad-network.json", c.network);
        std::vector<std::string> answers;
        // The callback refers to locals of this round, so its answer has to arrive before the
        // round ends; the wait of 1 s below allows for that.
        const auto note = [&](auto status, bool earned) { answers.push_back(Format("{0} {1}", status, earned)); };
        AdsManager::ShowRewarded("chest", Pellux::Data::RewardDone::Unbound(note), c.backup);
        if (c.ad) {
            ASSERT_TRUE(AdComes(1) && Look().Shows(c.ad));
            Wait(c.watched);
            CloseAd();
        }
        Wait(1);
        // Exactly one answer is allowed, even where the rewarded ad fails and an interstitial
        // takes its place.
        EXPECT_THAT(answers, ElementsAre(c.answer));
    }
    // Four requests but three ads: the failure without a backup shows nothing and is not counted.
    EXPECT_THAT(Events("ad_total"), ElementsAre("ad_total=1", "ad_total=2", "ad_total=3"));
    EXPECT_EQ(Events("ad_impression").size(), 3u);
    EXPECT_EQ(
        Events("ad_reward_show_success").at(0),
        R"(ad_reward_show_success {"ad_unit_name":"test-rewarded","ad_placement":"chest","ad_source":"TestNetwork"})");
}

TEST_F(AdScenario, AsShippedNoAdComesByItself)
{
    Install(R"({"ad_break_time_show": "5"})");
    // The ad break starts before the fetch, and so goes by what an earlier launch has cached.
    LaunchToMenu();
    LaunchToMenu();
    // Nine times the 5 s configured for the break, so a break that was running would have shown
    // itself.
    Wait(45);
    EXPECT_THAT(Events("ad_"), IsEmpty());
}

TEST_F(AdScenario, LongWaitWithTheAdBreakOnFreezesCountsDownAndShowsAnInterstitial)
{
    SwitchOn("ADBREAK_ENABLE");
    LaunchToField();
    ASSERT_TRUE(WaitUntil([] { return Time::Scale() == 0; }, 300));
    // Half a second in, each look falls into the middle of a count and not onto its change.
    Wait(0.5);
    for (const char* count : {"3", "2", "1"}) {
        EXPECT_EQ(Look().ByPath("Paper/Count")->text, count);
        EXPECT_FALSE(Look().ByText("End Turn")->tappable);
        // The count has to go on although the game's time scale is 0.
        Wait(1);
    }
    // Closing works only if the interstitial has followed the 1, and the game must then run on at
    // normal speed.
    CloseAd();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(Events("ad_inters_show_completed"), ElementsAre(HasSubstr(R"("ad_break","status":"ShowOk")")));
    player.EndTurn();
}

TEST_F(AdScenario, WithoutTheAdBreakTheCollapsibleBannerNeverComesUp)
{
    SwitchOn("BANNER_COLL_ENABLE");
    LaunchToField();
    // Long enough for the banner to come by itself; without an ad break not even a banner event
    // may be logged.
    EXPECT_FALSE(MRecComes(120));
    EXPECT_THAT(Events("ad_banner"), IsEmpty());

    // It is ready, only nothing asks for it.
    AdsManager::BannerCollapsibleActive();
    EXPECT_TRUE(MRecComes(1));
}

TEST_F(AdScenario, AfterAnAdBreakTheCollapsibleBannerComesUpAndItsButtonPutsItAway)
{
    SwitchOn("ADBREAK_ENABLE");
    SwitchOn("BANNER_COLL_ENABLE");
    // Brings the break forward from 300 to 90 s, so that it falls within the 100 s waited for it.
    EditContent("data/sdk/SdkSettings.json", R"("ADBREAK_TIME_SHOW": 300)", R"("ADBREAK_TIME_SHOW": 90)");
    LaunchToMenu();
    ASSERT_TRUE(AdComes(100));
    CloseAd();
    EXPECT_THAT(Events("ad_inters_show "), ElementsAre(HasSubstr(R"("ad_placement":"ad_break")")));
    // The banner follows about 30 s after the break's ad: not in the first 29, but within the next
    // one.
    EXPECT_FALSE(MRecComes(29));
    ASSERT_TRUE(MRecComes(1));
    // While it is up the menu takes no taps; its own button has to give them back.
    EXPECT_FALSE(Look().ByText("Quit")->tappable);
    TapPath("Collapse");
    EXPECT_FALSE(Look().ByPath("Ad/MRec"));
    EXPECT_TRUE(Look().ByText("Quit")->tappable);
    EXPECT_THAT(Events("ad_banner_show_success"),
                ElementsAre(HasSubstr(R"("collapsible","ad_unit_name":"test-mrec-collapsible")")));
    // Both ads are paid for, and the MRec is reported in the Banner format.
    EXPECT_THAT(Events("ad_impression"),
                ElementsAre(HasSubstr(R"("ad_format":"Interstitial")"), HasSubstr(R"("ad_format":"Banner")")));
}

TEST_F(AdScenario, ViewsAndTheCoverLieWhereTheSdkPutsThemAlsoWhereTheDpiIsUnknown)
{
    // Rectangles are in pixels, counted up from the bottom left. At 320 dpi a dp is 2 pixels, so
    // the MRec is 600 x 500: centred on 1280 it spans 340 to 940, and 24 dp up it spans 48 to 548.
    struct Case {
        float dpi;
        Rect mrec;
        float bannerHeight;
    };
    // Without a dpi the SDK lays out at 264: 300 x 250 dp are 495 x 412 pixels, 24 dp are 40, and the banner is
    // 65 dp, 107 pixels, high.
    for (const Case& c : {Case{0, {{392.5f, 40}, {887.5f, 452}}, 107}, Case{320, {{340, 48}, {940, 548}}, 108}}) {
        SCOPED_TRACE(c.dpi);
        GetDevice().metrics = {.size = {1280, 720}, .dpi = c.dpi};
        LaunchToMenu();
        // It lies 24 dp above the bottom centre, also on a screen this small.
        AdsManager::ShowMRec("here", "mrec_collapsible");
        AdsManager::ShowBanner("here");
        Wait(1);

        const Rect mrec = Look().ByPath("Ad/MRec").value().rect;
        // The MRec can lie on half pixels, so its corners are compared with a small tolerance.
        EXPECT_LT(Distance(mrec.min, c.mrec.min) + Distance(mrec.max, c.mrec.max), 0.01f);
        const Rect banner{{0, 0}, {1280, c.bannerHeight}};
        EXPECT_EQ(Look().ByPath("Ad/Banner").value().rect, banner);
        // The game's own cover has to lie exactly behind the banner, or a strip of the scene would
        // show beside it.
        EXPECT_EQ(ScreenRectOf(*Scene::FindObject("BannerCover")->FindChild("Strip")), banner);
    }
}

TEST_F(AdScenario, TheAdsSpeakTheSavedLanguage)
{
    // The language is saved before the launch, so the splash's ad already has to use it.
    dataFolder.Write("prefs.json", R"({"Language": "zh-Hans"})");
    Launch();
    EXPECT_TRUE(AdComes(5) && Look().Shows("测试广告\n开屏广告"));
}

} // namespace
} // namespace tapgrove

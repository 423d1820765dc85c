/*
 * Takes the ad network given by `Services::AdNetwork()` through loading, showing and closing ads,
 * and compares the reports that its listeners hear with the expected ones. The fixture sets one
 * listener for each of three ad units, and they append to one shared list, so the list also shows
 * the order of reports across units. A test writes its rules as JSON into the data folder where it
 * needs them, lets time pass with `Wait` or `Frames`, and then reads the list.
 */
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "services/AdNetworkService.h"
#include "services/Services.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <thread>

namespace tapgrove {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Unit = AdNetworkService::Unit;

class LocalAds : public EngineTest {
protected:
    LocalAds()
    {
        network.Initialize([](const std::string&) {});
        for (const Unit& unit : {interstitial, rewarded, banner}) {
            network.SetListener(unit.kind, [this](const AdNetworkService::Report& report) {
                // A report without an error is kept as its bare name, such as "Loaded"; one with
                // an error reads "LoadFailed: No fill".
                reports.push_back(Format(report.error.empty() ? "{0}" : "{0}: {1}", report.what, report.error));
                reportingThread = std::this_thread::get_id();
            });
        }
    }

    void SetRules(std::string_view rules) { dataFolder.Write("ad-network.json", rules); }
    // Leaves the list empty, so that the next check sees just the reports that came after this
    // call.
    std::vector<std::string> TakeReports() { return std::exchange(reports, {}); }

    // The half second lets the load finish, because showing a unit that is not ready is reported
    // as a failure. The list is cleared between load and show, so a test that calls this sees
    // reports from the show onwards.
    void LoadAndShow(const Unit& unit)
    {
        network.LoadAd(unit);
        Wait(0.5);
        reports.clear();
        network.ShowAd(unit);
        Frames();
    }

    const Unit interstitial{AdKind::Interstitial, "i"};
    const Unit rewarded{AdKind::Rewarded, "r"};
    const Unit banner{AdKind::Banner, "b"};
    AdNetworkService& network = Services::AdNetwork();
    std::vector<std::string> reports;
    std::thread::id reportingThread;
};

using LocalAdsThread = LocalAds;

TEST_F(LocalAdsThread, ALoadIsReportedAfterItsLatencyOnAnotherThread)
{
    // The rule for the ad's own kind must win over "All": with 9 seconds the ad would not be ready
    // at 2.1. The checks at 1.9 and 2.1 seconds enclose the latency of 2.
    SetRules(R"({"Interstitial": {"latency": 2}, "All": {"latency": 9}})");
    network.LoadAd(interstitial);
    Wait(1.9);
    EXPECT_FALSE(network.IsAdReady(interstitial));
    EXPECT_THAT(reports, IsEmpty());
    Wait(0.2);
    EXPECT_TRUE(network.IsAdReady(interstitial));
    EXPECT_THAT(reports, ElementsAre("Loaded"));
    EXPECT_NE(reportingThread, std::this_thread::get_id());
    network.OpenDebugger();
    EXPECT_TRUE(Logged("Interstitial 'i': ready"));
}

TEST_F(LocalAds, TheFillRateDecidesHowManyLoadsFindAnAdAndBadRulesChangeNothing)
{
    SetRules(R"({"All": {"fillRate": 0.25}})");
    // Without this load the good rules would be overwritten before any load had followed them.
    network.LoadAd(interstitial);
    // Broken JSON, an unknown key and a value of the wrong type. Each is followed by 133 loads but
    // may be logged once, hence 3 messages below.
    for (const char* rules : {"{", R"({"fillrate": 1})", R"({"All": {"fillRate": "all"}})"}) {
        SetRules(rules);
        for (int load = 0; load < 133; ++load)
            network.LoadAd(interstitial);
    }
    Wait(0.5);
    EXPECT_EQ(CountLogged("The ad network keeps its rules as they were"), 3);
    // There are 1 + 3 x 133 = 400 loads, of which three quarters, about 300, should fail. Had one
    // bad file made its 133 loads all succeed, at most 267 could fail, which is below the lower
    // bound.
    EXPECT_THAT(reports,
                testing::Contains("LoadFailed: No fill").Times(testing::AllOf(testing::Gt(270), testing::Lt(330))));
}

TEST_F(LocalAds, AFullScreenAdSuspendsTheAppUntilItIsClosedAndShowsOnce)
{
    std::vector<bool> pauses;
    Application::Paused().Add(Callback<void(bool)>::Unbound([&](bool paused) { pauses.push_back(paused); }));
    // The rewarded ad is loaded in advance, so that its refusal below is due to the ad on screen
    // and not to a missing load.
    network.LoadAd(rewarded);
    LoadAndShow(interstitial);
    const double gameTime = Time::Now();
    network.ShowAd(rewarded);
    // A tap away from the close button must leave the ad up, and game time must stand still
    // meanwhile.
    Tap({5, 5});
    EXPECT_TRUE(Look().ad);
    EXPECT_EQ(Time::Now(), gameTime);
    TapPath("Ad/Close");
    EXPECT_THAT(pauses, ElementsAre(true, false));

    // The one loaded interstitial was used up by its first show, so a second show without a new
    // load has to fail.
    network.ShowAd(interstitial);
    Frames();
    EXPECT_THAT(reports, ElementsAre("Displayed", "Paid", "DisplayFailed: Another ad is on screen", "Hidden",
                                     "DisplayFailed: No ad is ready"));
}

TEST_F(LocalAds, ARewardIsEarnedOnlyByWatching)
{
    LoadAndShow(rewarded);
    Wait(1.5);
    EXPECT_TRUE(Look().Shows("Reward in 2 s"));
    // Closing the ad while the countdown still runs gives "Hidden" with no "RewardEarned" before
    // it.
    PressKey(Key::Escape);
    EXPECT_THAT(reports, ElementsAre("Displayed", "Paid", "Hidden"));

    LoadAndShow(rewarded);
    Wait(5);
    EXPECT_TRUE(Look().Shows("Reward earned!"));
    PressKey(Key::Escape);
    EXPECT_THAT(reports, ElementsAre("Displayed", "Paid", "RewardEarned", "Hidden"));
}

TEST_F(LocalAds, AViewPaysOnceItIsSeenAndKeepsItsPressesFromTheApp)
{
    network.CreateView(banner, AdAnchor::Bottom);
    // A second view for the same banner must not cause a second load: a single "Loaded" is
    // expected below.
    network.CreateView(banner, AdAnchor::Top);
    network.SetViewParameter(banner, "adaptive_banner", "True");
    Wait(1);
    // The view has loaded but is not shown yet, so neither "Expanded" nor "Paid" may have been
    // reported.
    EXPECT_THAT(TakeReports(), ElementsAre("Loaded"));

    network.ShowView(banner);
    Frames();
    // The adaptive banner spans the full 1920 pixels, not the 320 dp of a plain one.
    EXPECT_EQ(Look().ByPath("Ad/Banner")->rect, (Rect{{0, 990}, {1920, 1080}}));
    // The point lies inside the banner, so the press counts as a click on the ad and the app sees
    // none. Once the view is hidden, the same press reaches the app.
    Press({100, 1000});
    EXPECT_FALSE(Input::IsPressed());
    network.HideView(banner);
    Press({100, 1000});
    EXPECT_TRUE(Input::IsPressed());
    EXPECT_THAT(reports, ElementsAre("Expanded", "Paid", "Clicked", "Collapsed"));
}

TEST_F(LocalAds, AnUnknownDpiIsSaidToBeUnknownAndViewsAreDrawnAtTheFallback)
{
    // One dp is 264 / 160 = 1.65 pixels, so 50 dp come to 82.5 and are drawn as 82. Vertically the
    // rectangle ends 33 pixels short of 1080, at 1047, and starts at 1047 - 82 = 965.
    GetDevice().metrics.dpi = 0;
    EXPECT_LE(network.ScreenDensity(), 0);
    network.CreateView(banner, Vec2(10, 20));
    network.ShowView(banner);
    Wait(1);
    // At 264 dpi, 320 x 50 dp are 528 x 82 pixels, and 10 and 20 dp are 16.5 and 33 pixels.
    EXPECT_EQ(Look().ByPath("Ad/Banner")->rect, (Rect{{16.5f, 965}, {544.5f, 1047}}));
}

} // namespace
} // namespace tapgrove

/*
 * Checks the way from AnalyticsManager to the two services behind it: analytics, read from
 * analytics.jsonl, and attribution, read from attribution.jsonl. The tests cover which service
 * gets an event, how values are typed and cut, what becomes of events logged before the services
 * are ready, and what a failing or silent service leads to. Tests of plain logging begin with
 * StartQuietly, which waits for the services. Those about the start itself call CreateSdk and
 * AwaitServices separately, so that they can act in between or put another service in place first.
 */
#include "PelluxSDK/Scripts/Managers/Analytics/AppsflyerManager.h"
#include "PelluxSDK/Scripts/Managers/Analytics/FirebaseManager.h"
#include "PelluxSDK/Scripts/Managers/AnalyticsManager.h"
#include "PelluxSDK/Scripts/Managers/RemoteConfigManager.h"
#include "PelluxSDK/SdkFoundationTest.h"
#include "engine/core/Time.h"
#include "services/Services.h"
#include "services/local/LocalAnalytics.h"

namespace tapgrove::Pellux {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SdkAnalytics : public SdkFoundationTest {
protected:
    /// Starts the SDK, and forgets what the start itself has sent.
    void StartQuietly()
    {
        CreateSdk();
        // Events queued during the start are written once the services are ready, so the files may
        // only be emptied after that.
        AwaitServices();
        dataFolder.Write("analytics.jsonl", "");
        dataFolder.Write("attribution.jsonl", "");
    }

    std::vector<std::string> Analytics() const { return AnalyticsLines(dataFolder); }
    std::vector<std::string> Attribution() const { return AttributionLines(dataFolder); }
};

using SdkAnalyticsThread = SdkAnalytics;

TEST_F(SdkAnalytics, WithoutTheSdkNothingHappens)
{
    // No SDK has been created, so the calls must return without an event and without even a log
    // line.
    AnalyticsManager::LogEvent("level_start", "wave_num", 1);
    AnalyticsManager::SetFirebaseProperty("a", "b");
    AnalyticsManager::LogAdRevenue(1, "USD", Data::AdNetwork::AppLovin, "", "", "");
    EXPECT_THAT(Analytics(), IsEmpty());
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(SdkAnalytics, EachServicesOwnFlagDecidesBeforeTheCommonOne)
{
    StartQuietly();
    AnalyticsManager::LogEvent("both");
    // A service's own flag wins where it is given, and isLogAll decides otherwise. So "first"
    // skips attribution only, "neither" reaches no service, and "second" reaches attribution
    // although isLogAll is off.
    AnalyticsManager::LogEvent("first", {}, {.isLogAppsflyer = false});
    AnalyticsManager::LogEvent("neither", {}, {.isLogAll = false});
    AnalyticsManager::LogEvent("second", "a", 1, {.isLogAll = false, .isLogAppsflyer = true});
    // Ad events go to analytics alone unless told otherwise.
    AnalyticsManager::LogAdEvent("ad");
    EXPECT_THAT(Analytics(), ElementsAre("both {}", "first {}", "ad {}"));
    EXPECT_THAT(Attribution(), ElementsAre("both {}", R"(second {"a":"1"})"));
}

TEST_F(SdkAnalytics, NumbersKeepTheirTypeOnlyWhenAskedTo)
{
    StartQuietly();
    // The number option matters to analytics only: there 5 and 0.5 stay numbers, while attribution
    // gets text regardless. A bool becomes "True" in both modes. The missing value is left out by
    // analytics but sent as empty text by attribution.
    const EventParams params{{"n", 5}, {"x", 0.5f}, {"ok", true}, {"none", std::nullopt}};
    AnalyticsManager::LogEvent("typed", params, {.isParamHasNumber = true});
    AnalyticsManager::LogFirebaseEvent("plain", params);
    EXPECT_THAT(Analytics(),
                ElementsAre(R"(typed {"n":5,"x":0.5,"ok":"True"})", R"(plain {"n":"5","x":"0.5","ok":"True"})"));
    EXPECT_THAT(Attribution(), ElementsAre(R"(typed {"n":"5","x":"0.5","ok":"True","none":""})"));
}

TEST_F(SdkAnalytics, OverlongValuesAreCutBetweenCharacters)
{
    const auto times = [](int count, std::string_view piece) {
        std::string text;
        while (count-- > 0)
            text += piece;
        return text;
    };
    struct Case {
        std::string value, sent;
    };
    // A value of 65 characters passes unchanged, even with a space at its end, while 66 are cut to
    // 64. An overlong value is trimmed before it is cut: 5 spaces, 60 letters and 5 spaces give
    // all 60 letters, where cutting first would leave 59. Characters count, not bytes: 天 takes
    // three bytes in UTF-8, yet 65 of them pass whole.
    const Case cases[] = {{times(66, "a"), times(64, "a")},
                          {times(64, "a") + " ", times(64, "a") + " "},
                          {times(5, " ") + times(60, "a") + times(5, " "), times(60, "a")},
                          {times(65, "天"), times(65, "天")},
                          {times(70, "天"), times(64, "天")}};
    StartQuietly();
    for (const Case& c : cases) {
        AnalyticsManager::LogEvent("e", "v", c.value);
        EXPECT_EQ(Analytics().back(), R"(e {"v":")" + c.sent + "\"}");
    }
}

TEST_F(SdkAnalyticsThread, TheFirstHundredEarlyEventsAreReplayedInOrder)
{
    CreateSdk();
    std::vector<std::string> expected;
    for (int i = 0; i < 101; ++i) {
        // The services have not answered yet, so each adapter puts the event in its own queue.
        AnalyticsManager::LogEvent("early", "i", i, {.isParamHasNumber = true});
        // Numbers are expected as text here although isParamHasNumber is set: a replayed event
        // does not keep the type. The doubled braces are Format's way to write a single one.
        expected.push_back(Format(R"(early {{"i":"{0}"}})", i));
    }
    // Each queue holds 100 events. The 101st, with i = 100, is the one dropped, and each adapter
    // reports the limit once.
    expected.pop_back();
    EXPECT_EQ(CountLogged("FirebaseManager:LogEvent: QueuedEvents has reached the limit of 100"), 1);
    EXPECT_EQ(CountLogged("AppsflyerManager:LogEvent: QueuedEvents has reached the limit of 100"), 1);

    AwaitServices();
    std::vector<std::string> sent = Analytics();
    // The SDK's own start events are also in the analytics file, so only the early ones are
    // compared. Attribution is compared whole and must hold nothing else.
    std::erase_if(sent, [](const std::string& line) { return !line.starts_with("early"); });
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(Attribution(), expected);
}

TEST_F(SdkAnalyticsThread, AFailedDependencyCheckStillGivesEveryoneAnOutcome)
{
    // The service has to be replaced before the SDK is created, or the start would use the working
    // one.
    Services::Open({.analytics = std::make_shared<LocalAnalytics>(dataFolder.Path(), ServiceHealth::Down)});
    const SceneObject& sdk = CreateSdk();
    int outcomes = 0;
    // The listeners are added before the services answer; a failed start must call them just like
    // a good one.
    AnalyticsManager::OnInitialized().Add(&sdk, [&] { ++outcomes; });
    RemoteConfigManager::OnInitialized().Add(&sdk, [&] { ++outcomes; });
    AwaitServices();
    AnalyticsManager::LogEvent("late");

    EXPECT_EQ(outcomes, 2);
    // One outcome for each service: analytics failed, attribution started. That is why "late"
    // arrives at attribution only.
    EXPECT_TRUE(Logged("AnalyticsManager: Initialized - False True"));
    EXPECT_EQ(RemoteConfigManager::IsInitialized(), false);
    EXPECT_THAT(Analytics(), IsEmpty());
    EXPECT_THAT(Attribution(), ElementsAre("late {}"));
    for (const char* error : {"dependencies: Unavailable", "{session_count:1}", "{first_open_", "was not set up"})
        EXPECT_TRUE(TakeError(error)) << error;
}

TEST_F(SdkAnalyticsThread, ASilentServiceLeavesTheOutcomeOpen)
{
    Services::Open({.analytics = std::make_shared<LocalAnalytics>(dataFolder.Path(), ServiceHealth::Silent)});
    CreateSdk();
    AwaitServices();
    // An empty outcome means that no answer has come yet, unlike false, which stands for a start
    // that has failed.
    EXPECT_EQ(AnalyticsManager::IsInitialized(), std::nullopt);
    EXPECT_EQ(RemoteConfigManager::IsInitialized(), std::nullopt);
}

TEST_F(SdkAnalytics, OnlyALongPauseBeginsANewSession)
{
    StartQuietly();
    LowMemory();
    SetOnline(false);
    // The pauses lie one second on either side of 1800, half an hour. Only the second begins a
    // session, which is number 2 because the start was the first.
    for (const double seconds : {1799, 1801}) {
        Background();
        Time::PassRealTime(seconds);
        Foreground();
    }
    LowMemory();
    // The duration is the sum of all pauses, 1799 + 1801 = 3600, not the length of the last one.
    // The status tells whether there has been a pause at all.
    EXPECT_THAT(Analytics(), ElementsAre(R"(app_low_memory {"status":"app_pause_False","duration":"0"})",
                                         R"(app_sesion_start {"status":"network_off","count":"2"})",
                                         R"(app_low_memory {"status":"app_pause_True","duration":"3600"})"));
}

TEST_F(SdkAnalytics, AdRevenueReachesBothServices)
{
    using enum Data::AdNetwork;
    StartQuietly();
    AnalyticsManager::LogAdRevenue(0.25, "USD", AppLovin, "Source", "unit", "Banner", "menu", "NL");
    // The empty source is replaced by the network's name, "None", and the empty placement and
    // country are left out of the attribution record.
    AnalyticsManager::LogAdRevenue(1.5, "USD", None, "", "unit", "Reward", "", "", /*isLogFirebase=*/false);
    // Without a currency the revenue is refused with an error and reaches neither service.
    AnalyticsManager::LogAdRevenue(1, "", Admob, "", "", "", "", "", /*isLogFirebase=*/false);

    EXPECT_TRUE(TakeError("RevenueCurrency is empty"));
    EXPECT_THAT(Analytics(),
                ElementsAre(R"(ad_impression {"ad_platform":"AppLovin","ad_source":"Source",)"
                            R"("ad_unit_name":"unit","ad_format":"Banner","currency":"USD","value":0.25})"));
    EXPECT_THAT(Attribution(),
                ElementsAre(R"(ad_revenue {"monetization_network":"Source","mediation_network":3,"currency":"USD",)"
                            R"("revenue":0.25,"ad_unit":"unit","ad_type":"Banner","country":"NL","placement":"menu"})",
                            R"(ad_revenue {"monetization_network":"None","mediation_network":13,"currency":"USD",)"
                            R"("revenue":1.5,"ad_unit":"unit","ad_type":"Reward"})"));
}

TEST_F(SdkAnalyticsThread, AttributionStartsInsideInitializeAndNeverLogsItsKey)
{
    // Automatic start is off so that the test can call the adapter before and during its
    // initialization.
    CreateSdk(R"({"SDK_AUTO_INIT": false, "APPSFLYER_DEV_KEY": "secret-key", "ANALYTICS_DEBUG_LOG_ENABLE": true})");
    AppsflyerManager& adapter = *Scene::Find<AppsflyerManager>();
    adapter.LogAdRevenue("", Data::AdNetwork::None, 1, "USD", "", "");
    EXPECT_TRUE(TakeError("SDK not started"));

    std::string order;
    for (int i = 0; i < 2; ++i)
        adapter.Initialize({&adapter, [&] { order += "initialized "; }}, {&adapter, [&] { order += "started "; }});
    // In the first call the start is reported from inside Initialize, before "initialized". A
    // repeated call still answers both callbacks, but in the opposite order.
    EXPECT_EQ(order, "started initialized initialized started ");
    EXPECT_TRUE(Logged("AppsflyerManager: StartSDK failed"));

    AwaitServices();
    // Two calls of Initialize must not bring the conversion data twice.
    EXPECT_EQ(CountLogged("didReceiveConversionData"), 1);
    // Debug logging is switched on above, so this covers the detailed messages as well.
    EXPECT_FALSE(Logged("secret-key"));
}

} // namespace
} // namespace tapgrove::Pellux

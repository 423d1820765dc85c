/*
 * Checks which ad callbacks turn into analytics events, counters and attribution calls, and which
 * are dropped. The fixture tests start the SDK over the local ad network, then either feed the
 * adapter and the callback objects directly or play whole ads. Results are read back from
 * analytics.jsonl or the log; StartAds empties that file as its last step, so only what the test
 * causes afterwards is counted.
 */
#include "PelluxSDK/Ads/AdsTest.h"
#include "PelluxSDK/Scripts/Managers/Ads/AdsManagerTrackingEvent.h"

namespace tapgrove::Pellux {
namespace {

using AdTracking = AdsTest;

TEST(AdTrackingTime, DurationsAreWholeSecondsButNeverRoundedDownToNothing)
{
    // Above zero the fraction is cut off, but the result is at least 1: 0.4 gives 1, 1.9 gives 1
    // and 7.99 gives 7. Zero and negative input give 0.
    for (const auto& [seconds, whole] : {std::pair{-1.0f, 0}, {0.0f, 0}, {0.4f, 1}, {1.9f, 1}, {7.99f, 7}})
        EXPECT_EQ(AdsManagerTrackingEvent::RoundTime(seconds), whole) << seconds;
}

TEST_F(AdTracking, ImplausibleRevenueIsDropped)
{
    struct Case {
        double revenue;
        const char* country;
        bool valid;
    };
    StartAds();
    // The limit depends on the country: 1.2 is refused for " cn " and "CHN" but passes for "US",
    // while 0.9 passes for "CN". Padding and case must not matter. Zero is valid, a negative
    // amount is not.
    for (const Case& c : {Case{1.2, " cn ", false}, Case{1.2, "CHN", false}, Case{1.2, "US", true},
                          Case{0.9, "CN", true}, Case{0, "", true}, Case{-0.01, "US", false}}) {
        SCOPED_TRACE(Format("{0} {1}", c.revenue, c.country));
        dataFolder.Write("analytics.jsonl", "");
        Adapter().OnAdPaid(Inter(), {"exact", c.revenue, "USD", Data::AdNetwork::AppLovin, c.country});
        Frames();
        EXPECT_EQ(Events("ad_impression").size(), c.valid ? 1u : 0u);
        EXPECT_EQ(TakeError(Format("Paid i: Revenue is invalid {0}", c.revenue)), !c.valid);
    }
}

TEST_F(AdTracking, OnlyInterstitialsAndRewardedAdsAreCounted)
{
    StartAds();
    for (AdUnit* unit : std::vector<AdUnit*>{&Inter(), AdsManager::GetOpenAdByName(), AdsManager::GetRewardedByName(),
                                             AdsManager::GetBannerByName(), &Inter()})
        Adapter().OnAdOpened(*unit);
    Frames();
    std::vector<std::string> properties = Events("ad_");
    // Events end with their JSON body, so dropping those lines leaves the counters, written as
    // name=value. The app-open ad and the banner add nothing, not even to ad_total.
    std::erase_if(properties, [](const std::string& line) { return line.ends_with('}'); });
    EXPECT_THAT(properties, ElementsAre("ad_interstitial=1", "ad_total=1", "ad_reward=1", "ad_total=2",
                                        "ad_interstitial=2", "ad_total=3"));
}

TEST_F(AdTracking, AnUnboundFormatIsNotReportedAndNativeAdsOnlyPay)
{
    StartAds("{}", R"({"BANNER_NETWORK": "None", "NATIVE_NETWORK": "AppLovin"})");
    const Data::AdData ad{"here", "n", Data::AdUnitType::Native, "Somebody"};
    AdsManagerCallbacks::Banner().OnLoadEvent.Raise(ad);
    AdsManagerCallbacks::Native().OnLoadEvent.Raise(ad);
    AdsManagerCallbacks::Native().OnPaidEvent.Raise(ad, {"exact", 0.5, "USD"});
    // Of the three raises only the native payment leaves an event; a native load is not reported.
    EXPECT_THAT(Events("ad_"), ElementsAre(testing::HasSubstr(R"("ad_format":"Native")")));

    StartAds("{}", R"({"AD_TRACKING_DEFAULT": false})");
    LoadFullScreenAds();
    EXPECT_THAT(Events("ad_"), IsEmpty());
}

TEST_F(AdTracking, TheSecondAttributionManagerHearsOfAllButAppOpenRevenue)
{
    SetNetwork(R"({"countryCode": "NZ", "All": {"revenue": 0.25}})");
    StartAds("{}", R"({"TIKTOK_DEBUG_LOG_ENABLE": true})");
    LoadFullScreenAds();
    AdsManager::ShowOpenAd("here");
    WatchAd();
    AdsManager::ShowInterstitial("here");
    TapPath("Ad/Board");
    WatchAd();
    // Both ads count as impressions, but only the interstitial's 0.25 is passed on as revenue,
    // hence 2 against 1.
    EXPECT_EQ(CountLogged("LogAdImpression"), 2);
    EXPECT_EQ(CountLogged("LogAdClick"), 1);
    EXPECT_EQ(CountLogged("TiktokManager: LogAdRevenue"), 1);
    EXPECT_TRUE(Logged(R"("revenue": 0.25, "country_code": "NZ", "network_name": "TestNetwork", )"
                       R"("ad_format": "Interstitial", "ad_unit_id": "i")"));
}

} // namespace
} // namespace tapgrove::Pellux

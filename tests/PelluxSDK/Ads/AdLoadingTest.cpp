/*
 * Tests how the ads manager starts its adapters and loads ads: the answers to Initialize, the
 * lookup of units, the order of the preload, and what follows a failed, silent or expired load.
 * Each case hands its settings to StartAds as JSON, steers the local network with SetNetwork or
 * SetOnline, and moves the clock with Wait or PassRealTime. Unit ids are single letters, which
 * makes orders and events short to compare.
 */
#include "PelluxSDK/Ads/AdsTest.h"
#include "PelluxSDK/Scripts/Managers/Ads/Admob/AdmobNetworkManager.h"
#include "PelluxSDK/Scripts/Managers/Ads/IronSource/IronSourceNetworkManager.h"

namespace tapgrove::Pellux {
namespace {

using AdStartUp = AdsTest;
using AdLoading = AdsTest;

constexpr std::string_view Debug = R"({"AD_DEBUG_LOG_ENABLE": true})";

TEST_F(AdStartUp, ItSucceedsOnceEveryAdapterHasReportedAndARepeatWiresNothingTwice)
{
    StartAds("{}", R"({"SDK_AUTO_INIT": false})");
    int calls = 0;
    const Action count = Action::Unbound([&] { ++calls; });
    AdsManager::Instance()->Initialize(count);
    AdsManager::Instance()->Initialize(count);
    Adapter().Initialize(count);
    // Remote configuration was never started, and is given five seconds.
    Wait(4);
    // No value means that the outcome is still open; 6.5 seconds in, the wait for the
    // configuration is over and the start succeeds without it.
    EXPECT_EQ(AdsManager::IsInitialized(), std::nullopt);
    Wait(2.5);
    EXPECT_EQ(AdsManager::IsInitialized(), true);
    EXPECT_EQ(CountLogged("AdsManager: Initialized - False True False"), 1);
    // Two calls to the manager and one to the adapter came before the end, and each is answered
    // once.
    EXPECT_EQ(calls, 3);

    AdsManager::Instance()->Initialize(count);
    // Once started, the manager answers inside the call.
    EXPECT_EQ(calls, 4);
    Adapter().Initialize(count);
    Frames();
    EXPECT_EQ(calls, 5);
    EXPECT_TRUE(Logged("AppLovinManager: Was previously initialized"));

    int loaded = 0;
    AdsManagerCallbacks::Interstitial().OnLoadedEvent.Add(&Adapter(), [&](const auto&...) { ++loaded; });
    LoadFullScreenAds();
    // An adapter wired to the network twice would raise the event twice.
    EXPECT_EQ(loaded, 1);
}

TEST_F(AdStartUp, ASilentNetworkFailsItAfterTenSecondsAndASecondTryDoublesNoEvent)
{
    SetNetwork(R"({"starts": false})");
    StartAds();
    Wait(9);
    EXPECT_EQ(AdsManager::IsInitialized(), std::nullopt);
    Wait(3);
    EXPECT_EQ(AdsManager::IsInitialized(), false);
    EXPECT_TRUE(Logged("AdsManager: Initialized - False  False"));

    AdsManager::Instance()->Initialize();
    LoadFullScreenAds();
    EXPECT_TRUE(Logged("AppLovinManager:LoadOpenAd: Unable to load ad 'open'. Reason: AdNetwork is not initialized"));
    AdsManager::ShowInterstitial("here", {}, 0, Done());
    Frames(2);
    // Two events and no more: the second Initialize has not subscribed anything again.
    EXPECT_THAT(
        Events("ad_"),
        ElementsAre(R"(ad_inters_show {"ad_placement":"here","ad_unit_name":""})",
                    R"(ad_inters_show_completed {"ad_unit_name":"","ad_placement":"here","status":"SdkNotInit"})"));
}

TEST_F(AdStartUp, TheStandByAdaptersFailAndHoldNoUnits)
{
    StartAds("{}", R"({"INTERS_NETWORK": "Admob", "BANNER_NETWORK": "IronSource"})");
    EXPECT_EQ(AdsManager::GetInterstitialByName(), nullptr);
    EXPECT_EQ(AdsManager::GetBannerSizeInPx(AdUnitSize::Adaptive), Vec2(1920, 50));
    // Asked first but answered from the queue, so IronSource, which calls back inside Initialize,
    // comes before it in the answers.
    AdsManager::ShowInterstitialImmediately("here", {}, Done());
    Scene::Find<IronSourceNetworkManager>()->Initialize(Action::Unbound([&] { answers.emplace_back("at once"); }));
    Scene::Find<AdmobNetworkManager>()->Initialize(Action::Unbound([&] { answers.emplace_back("queued"); }));
    Frames();
    EXPECT_THAT(answers, ElementsAre("at once", "SdkNotInit", "queued"));
}

TEST_F(AdStartUp, GivenUnitsTheStandByAdapterClosesTheirAdsAtOnce)
{
    struct Stocked : AdmobNetworkManager {
        // Replaces the start-up that fails in the test above with a ready state, one interstitial
        // and one rewarded unit.
        void OnCreate() override
        {
            isInitialized = true;
            _interAdList.push_back(
                std::make_unique<AdmobInterstitial>(Data::AdUnitConfig{.Type = Data::AdUnitType::Interstitial}));
            _rewardAdList.push_back(
                std::make_unique<AdmobRewarded>(Data::AdUnitConfig{.Type = Data::AdUnitType::Reward}));
        }
    };
    StartAds();
    auto& adapter = SceneObject::Create("Adapter").Add<Stocked>();
    adapter.ShowInterstitial("here", {}, 0, 0, Done());
    adapter.ShowRewarded("here", {}, 0, RewardDone());
    Frames(2);
    EXPECT_THAT(answers, ElementsAre("ShowOk", "ShowOk True"));
    EXPECT_THROW(AdmobNativeAd(Data::AdUnitConfig{}).Reset(), std::logic_error);
}

TEST_F(AdStartUp, ThePreloadRunsOnceInOrderAndSkipsWhatIsSwitchedOff)
{
    struct Case {
        const char* remote;
        bool automatic;
        const char* order;
    };
    // The open ad leads when PreloadAllAds begins and comes last when PreloadAdsManually does.
    // Splash type 1 puts the interstitial first, and the banner switch takes the MRec out too.
    for (const Case& c :
         {Case{"{}", true, "ombir"}, Case{"{}", false, "mbiro"}, Case{R"({"ad_splash_type": "1"})", true, "imbro"},
          Case{R"({"ad_banner_active": "false", "ad_openad_active": "false"})", true, "ir"}}) {
        StartAds(c.remote, R"({"SPLASH_AD_LOAD_TIMEOUT": 2})", R"({"IsPreload": true})");
        std::string order;
        for (const auto type : {0, 1, 2, 3}) {
            AdsManagerCallbacks::Of(Data::AdUnitType(type)).OnLoadEvent.Add(&Adapter(), [&](const Data::AdData& ad) {
                order += ad.AdUnitId;
            });
        }
        if (c.automatic)
            AdsManager::Instance()->PreloadAllAds();
        // After an automatic preload both of these calls are repeats, and a unit loaded again
        // would put its letter into the order twice.
        AdsManager::PreloadAdsManually();
        AdsManager::Instance()->PreloadAllAds();
        Wait(3);
        EXPECT_EQ(order, c.order);
    }
}

TEST_F(AdLoading, UnitsAreFoundByExactNameOrIdAndAnEmptyNameIsTheFirst)
{
    StartAds("{}", Debug);
    EXPECT_EQ(Adapter().GetMRecById("m"), AdsManager::GetMRecByName("mrec"));
    EXPECT_EQ(AdsManager::GetBannerByName()->Config.Name, "banner");
    EXPECT_EQ(AdsManager::GetBannerByName("mrec"), nullptr);
    // An empty id matches nothing, unlike an empty name.
    EXPECT_EQ(Adapter().GetBannerById(""), nullptr);
    AdsManager::LoadRewarded("Reward");
    EXPECT_TRUE(TakeError("AppLovinManager:LoadReward: No ad unit found with the name 'Reward'"));
}

TEST_F(AdLoading, RetriesBackOffInGameTimeUpToTheCapUntilOneSucceeds)
{
    StartAds("{}", "{}", R"({"IsReloadIfFail": true, "MaxRetryAttempts": 3})");
    std::vector<int> requestTimes;
    AdsManagerCallbacks::Interstitial().OnLoadEvent.Add(
        &Adapter(), [&, start = Time::Now()](const auto&) { requestTimes.push_back(RoundToInt(Time::Now() - start)); });
    SetOnline(false);
    AdsManager::LoadInterstitial();
    Wait(1);
    Time::SetScale(0);
    Wait(10);
    Time::SetScale(1);
    Wait(22);
    // The gaps double from 2 to 8 and stay there, 8 being 2 to the power of MaxRetryAttempts. The
    // 10 seconds at scale 0 do not count, as both the retries and this clock follow game time.
    EXPECT_THAT(requestTimes, ElementsAre(0, 2, 6, 14, 22));
    EXPECT_EQ(Events("ad_inters_load_failed").at(0),
              R"(ad_inters_load_failed {"ad_unit_name":"i","duration":"1","message":"No internet connection"})");

    // A request during the wait takes the place of the retry.
    SetOnline(true);
    AdsManager::LoadInterstitial();
    Wait(10);
    // Game time was 23 at the request and is 33 here, past the retry that was due at 30, so a
    // count of 7 would mean that the retry had run as well.
    EXPECT_EQ(requestTimes.size(), 6u);
    EXPECT_TRUE(Inter().IsReadyToShow());
    EXPECT_EQ(Inter().LoadedRetryAttempts, 0);
}

TEST_F(AdLoading, ALoadThatNeverEndsIsGivenUpByTheFirstRequestAfterItsTimeOut)
{
    StartAds("{}", Debug);
    SetNetwork(R"({"All": {"failure": "LoadSilent"}})");
    AdsManager::LoadInterstitial();
    AdsManager::LoadBanner();
    // The two requests above stay unanswered; just later ones get these rules.
    SetNetwork("{}");
    // After 61 seconds the banner is given up but the interstitial still counts as loading; at 121
    // it is given up too.
    Time::PassRealTime(61);
    AdsManager::LoadInterstitial();
    AdsManager::LoadBanner();
    EXPECT_TRUE(Logged("LoadInterstitial: Unable to load ad 'inter'. Reason: Ad status is Loading"));
    Time::PassRealTime(60);
    LoadFullScreenAds();

    EXPECT_THAT(
        Events("ad_banner_load_failed"),
        ElementsAre(R"(ad_banner_load_failed {"ad_unit_name":"b","duration":"61","message":"Load ad time out"})"));
    EXPECT_THAT(Events("ad_inters_load_failed"), ElementsAre(testing::HasSubstr(R"("duration":"121")")));
    AdsManager::LoadInterstitial();
    EXPECT_TRUE(Logged("LoadInterstitial: No need to load ad 'inter'"));
}

TEST_F(AdLoading, AnAdThatHasExpiredOrThatTheNetworkDroppedIsLoadedAgain)
{
    struct Case {
        const char* network;
        double away;
    };
    // In the first case the ad outlives the adapter's own limit, in the second the network drops
    // it after 20 seconds. The open ad outlasts both.
    for (const Case& c : {Case{"{}", 3601}, Case{R"({"Interstitial": {"holdSeconds": 20}})", 21}}) {
        SetNetwork(c.network);
        StartAds();
        LoadFullScreenAds();
        Time::PassRealTime(c.away);
        EXPECT_FALSE(Adapter().IsInterstitialReadyToShow(""));
        EXPECT_TRUE(Adapter().IsOpenAdReadyToShow(""));
        LoadFullScreenAds();
        EXPECT_TRUE(Inter().IsReadyToShow());

        // A show that finds it so cannot be served, but the next one can.
        Time::PassRealTime(c.away);
        AdsManager::ShowInterstitial("here", {}, 0, Done());
        // Long enough for the reload that the refused show sets off, as a load takes 0.3 seconds
        // by default.
        Wait(0.5);
        EXPECT_THAT(answers, ElementsAre("AdNotAvailable"));
        EXPECT_TRUE(Inter().IsReadyToShow());
    }
}

TEST_F(AdLoading, ASwitchedOffFormatIsNotLoaded)
{
    StartAds(R"({"ad_inters_active": "false"})");
    LoadFullScreenAds();
    // The switch stops the interstitial, while the rewarded ad requested by the same helper still
    // loads.
    EXPECT_EQ(Inter().Status, AdStatus::NotLoaded);
    EXPECT_TRUE(Logged("LoadInterstitial: Remove Ad is actived. Loading ad 'inter' is not necessary"));
    EXPECT_TRUE(AdsManager::GetRewardedByName()->IsReadyToShow());
}

} // namespace
} // namespace tapgrove::Pellux

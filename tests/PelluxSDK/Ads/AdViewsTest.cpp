/*
 * Checks how the banner and the larger MRec view load, show, hide, move and refresh, and how the
 * cover strip behind the banner follows. The tests ask through AdsManager, let frames or time pass
 * so that loads can end, and then compare what is on screen with the logged show events.
 * Rectangles are in pixels with the origin at the bottom left, so a view at the bottom edge has y
 * 0.
 */
#include "PelluxSDK/Ads/AdsTest.h"
#include "PelluxSDK/Scripts/Components/Ads/BannerBackground.h"

namespace tapgrove::Pellux {
namespace {

class AdViews : public AdsTest {
protected:
    void ShowBoth()
    {
        AdsManager::ShowBanner("here");
        AdsManager::ShowMRec("here");
        // A view appears only once its ad has loaded, and half a second is enough for both loads.
        Wait(0.5);
    }

    // Empty when the scene has no cover, so a test can check for absence and for an exact place
    // with the same call.
    static std::optional<Rect> CoverRect()
    {
        const auto* cover = Scene::Find<BannerBackground>();
        return cover ? std::optional(cover->Owner().FindChild("Strip")->WorldRect()) : std::nullopt;
    }
};

TEST_F(AdViews, AViewFollowsWhatIsWantedWhenItsLoadEndsAndOnlyAReadyOneIsAnswered)
{
    StartAds();
    AdsManager::ShowBanner("first");
    AdsManager::ShowMRec("first");
    // No frame has passed since the show, so the load is still running; when it ends, the MRec
    // must stay hidden.
    AdsManager::HideMRec();
    Wait(0.5);
    // A banner 320 wide, centred on 1920, starts at (1920 - 320) / 2 = 800. The cover has the same
    // height but spans the whole width.
    EXPECT_EQ(ViewRect("Banner"), (Rect{{800, 0}, {1120, 50}}));
    EXPECT_EQ(CoverRect(), (Rect{{0, 0}, {1920, 50}}));
    EXPECT_FALSE(ViewRect("MRec"));

    AdsManager::HideBanner();
    // The hidden MRec has loaded meanwhile, so this request is answered with ShowOk. The next one
    // names an unknown unit: it is answered with an empty unit name and leaves the visible view
    // alone. The "first" requests came during the load and get no answer.
    AdsManager::ShowMRec("second");
    AdsManager::ShowMRec("third", "nobody");
    Frames();
    EXPECT_TRUE(ViewRect("MRec"));
    EXPECT_FALSE(ViewRect("Banner") || CoverRect());
    EXPECT_THAT(
        Events("ad_banner_show_completed"),
        ElementsAre(
            R"(ad_banner_show_completed {"ad_placement":"second","ad_unit_name":"m","status":"ShowOk"})",
            R"(ad_banner_show_completed {"ad_placement":"third","ad_unit_name":"","status":"AdUnitNotExists"})"));
}

TEST_F(AdViews, SwitchedOffBannersShowNothing)
{
    StartAds(R"({"ad_banner_active": "false"})");
    ShowBoth();
    EXPECT_FALSE(ViewRect("Banner") || ViewRect("MRec") || CoverRect());
    EXPECT_THAT(Events("ad_banner_show_completed"), testing::Contains(testing::HasSubstr("RemoveAd")).Times(2));
}

TEST_F(AdViews, EachDismissalRemembersItsOwnViewsAndARestoreIsNoNewRequest)
{
    StartAds();
    ShowBoth();
    // The first dismissal takes both views away and remembers them, so the second finds none to
    // remember. Its restore therefore brings nothing back; only the restore that matches the first
    // one does.
    AdsManager::DismissBannerMRecs();
    AdsManager::DismissInternetBannerMRecs();
    AdsManager::RestoreInternetBannerMRecs();
    Frames();
    EXPECT_FALSE(ViewRect("Banner") || ViewRect("MRec"));

    AdsManager::RestoreBannerMRecs();
    Frames();
    EXPECT_TRUE(ViewRect("Banner") && ViewRect("MRec") && CoverRect());
    // These two come from ShowBoth; the restore adds none. The trailing space keeps
    // ad_banner_show_completed out of the count.
    EXPECT_EQ(Events("ad_banner_show ").size(), 2u);
    EXPECT_THAT(Events("ad_banner_show_completed"), IsEmpty());
    EXPECT_EQ(AdsManager::GetBannerByName()->Placement, "here");

    // Hiding is not a dismissal: nothing is remembered, so the restore after it must not bring the
    // views back.
    AdsManager::HideAllBannerMrec();
    AdsManager::RestoreBannerMRecs();
    Frames();
    EXPECT_FALSE(ViewRect("Banner") || ViewRect("MRec"));
}

TEST_F(AdViews, NewOptionsMoveAViewAtItsNextShowEvenWhenTheyComeDuringItsLoad)
{
    StartAds();
    AdsManager::ShowBanner("here");
    AdsManager::UpdateAdViewBanner({AdUnitPosition::TopLeft});
    Wait(1);
    // Options that arrive during the load already apply to the first appearance: the bottom edge
    // is at 1080 - 50 = 1030.
    EXPECT_EQ(ViewRect("Banner"), (Rect{{0, 1030}, {320, 1080}}));

    AdsManager::UpdateAdViewBanner({AdUnitPosition::RightCenter});
    Wait(1);
    // A view on screen keeps its place when the options change; they are read at the next show.
    // For a banner, RightCenter then ends at the bottom centre, x 800.
    EXPECT_EQ(ViewRect("Banner")->min, Vec2(0, 1030));
    ShowBoth();
    EXPECT_EQ(ViewRect("Banner")->min, Vec2(800, 0));

    AdsManager::ResetAdViewBanner();
    EXPECT_FALSE(AdsManager::GetBannerByName()->IsReadyToShow());
}

TEST_F(AdViews, AnMRecIsPlacedByItsOffsetThePresetsAndTheSafeArea)
{
    struct Case {
        Data::AdViewOptions options;
        const char* unitFields;
        Vec2 screen;
        Vec2 bottomLeft;
    };
    // The view is 600 x 500 pixels; 40 are covered at the left, 80 at the bottom and 20 at the top.
    using enum AdUnitPosition;
    const Vec2 large(1920, 1080);
    // At 320 dpi one unit is two pixels, so the offsets below count double.
    GetDevice().metrics.dpi = 320;
    GetDevice().metrics.insetMin = {40, 80};
    GetDevice().metrics.insetMax = {0, 20};
    // Bottom is centred on the whole screen, (1920 - 600) / 2 + 20 = 680, and notch support only
    // lifts it to 80. Custom counts from the top left: 100, 50 gives x 200 and y 1080 - 500 - 100
    // = 480, but 0, 0 means the bottom centre of the safe area, 40 + (1880 - 600) / 2 = 680.
    // RightCenter drops its offset and centres in the safe area, 80 + (620 - 500) / 2 = 140; with
    // IsAutoOptimizePos off it is 1280 - 600 - 100 = 580 and (720 - 500) / 2 = 110.
    for (const Case& c :
         {Case{{Bottom, 10, 0}, "{}", large, {680, 0}},
          Case{{Bottom, 10, 0}, R"({"IsSupportNotch": true})", large, {680, 80}},
          Case{{TopLeft, -5, -5}, R"({"IsSupportNotch": true})", large, {40, 560}},
          Case{{Custom, 100, 50}, "{}", large, {200, 480}}, Case{{Custom, 0, 0}, "{}", large, {680, 80}},
          Case{{RightCenter, -50, 0}, "{}", {1280, 720}, {680, 140}},
          Case{{RightCenter, -50, 0}, R"({"IsAutoOptimizePos": false})", {1280, 720}, {580, 110}}}) {
        GetDevice().metrics.size = c.screen;
        StartAds("{}", "{}", c.unitFields);
        AdsManager::UpdateAdViewMRec(c.options);
        ShowBoth();
        EXPECT_EQ(ViewRect("MRec"), (Rect{c.bottomLeft, c.bottomLeft + Vec2(600, 500)}))
            << EnumName(c.options.Position) << c.unitFields;
    }
}

TEST_F(AdViews, AutoRefreshBringsNewAdsOnlyWhileItIsOn)
{
    SetNetwork(R"({"Banner": {"refreshSeconds": 5}})");
    StartAds();
    AdsManager::ShowBanner("here");
    AdsManager::GetBannerByName()->SetAutoRefresh(false);
    Wait(12);
    // Twelve seconds would hold two refreshes of 5, yet only the first ad has paid.
    EXPECT_EQ(Events("ad_impression").size(), 1u);
    AdsManager::GetBannerByName()->SetAutoRefresh(true);
    Wait(7);
    // Two more ads within 7 seconds means that the first comes without another full wait of 5.
    EXPECT_EQ(Events("ad_impression").size(), 3u);
}

TEST_F(AdViews, SizesAreInPixelsAndOnlyAnMRecMayTakeMoreThanItsShareOfTheHeight)
{
    GetDevice().metrics = {.size = {1600, 800}, .dpi = 320, .insetMin = {0, 30}, .insetMax = {0, 10}};
    StartAds();
    using enum AdUnitSize;
    // Heights are capped at 0.15 of the screen, 800 x 0.15 = 120: a Leaderboard would be 180 high
    // and is cut. MREC keeps its 500.
    for (const auto& [size, pixels] : {std::pair{None, Vec2(1600, 120)},
                                       {Adaptive, {1600, 120}},
                                       {MREC, {600, 500}},
                                       {Banner, {640, 100}},
                                       {IABBanner, {936, 120}},
                                       {Leaderboard, {1456, 120}}})
        EXPECT_LT(Distance(AdsManager::GetBannerSizeInPx(size), pixels), 0.01f) << EnumName(size);
    // The inset on the view's side is added to the height of 100: 30 at the bottom, which Center
    // uses too, and 10 at the top. The last argument leaves it out.
    EXPECT_EQ(AdsManager::GetBannerHeightInPx(Banner, AdUnitPosition::Center), 130);
    EXPECT_EQ(AdsManager::GetBannerHeightInPx(Banner, AdUnitPosition::TopRight), 110);
    EXPECT_EQ(AdsManager::GetBannerHeightInPx(Banner, AdUnitPosition::Top, true), 100);
}

TEST_F(AdViews, ForTheCoverTheLastCallWinsAndATopOneSitsAtTheTopEdge)
{
    StartAds();
    // Show and hide come without a frame between them, in both orders, and the later call must
    // decide.
    AdsManager::ShowBannerBg(AdUnitSize::Leaderboard, AdUnitPosition::Top);
    AdsManager::HideBannerBg();
    Frames();
    EXPECT_FALSE(CoverRect());

    AdsManager::HideBannerBg();
    AdsManager::ShowBannerBg(AdUnitSize::Leaderboard, AdUnitPosition::Top);
    Frames();
    EXPECT_EQ(CoverRect(), (Rect{{0, 990}, {1920, 1080}}));

    StartAds(R"({"ad_banner_cover_enable": "false"})");
    ShowBoth();
    EXPECT_TRUE(ViewRect("Banner"));
    EXPECT_FALSE(CoverRect());
}

} // namespace
} // namespace tapgrove::Pellux

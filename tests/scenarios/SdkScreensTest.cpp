/*
 * Puts the SDK's popups, ads, connection screen and game promotion in front of the running menu or
 * run, and checks what they block, log, store and open. Popups are made straight from their
 * templates, while the loading overlay, the connection screen and the promotion appear through the
 * game's own flow. Remote configuration and edited settings have to be written before the launch
 * that should use them. The simulated device records opened links and settings pages, and the
 * loopback server counts its requests, so the tests can check effects outside the game. The last
 * test goes through locales, window sizes and templates in nested loops.
 */
#include "PelluxSDK/Scripts/Components/Popups/OptionSelectConsent.h"
#include "PelluxSDK/Scripts/Components/Popups/PopupAgeConsent.h"
#include "PelluxSDK/Scripts/Components/Popups/PopupRating.h"
#include "PelluxSDK/Scripts/Components/SplashLoadingLite.h"
#include "PelluxSDK/Scripts/Managers/Ads/AdsManager.h"
#include "engine/localization/Localization.h"
#include "engine/platform/Bitmap.h"
#include "engine/scene/Scene.h"
#include "playtest/Player.h"
#include "support/Journals.h"
#include "support/LoopbackServer.h"
#include "support/ScenarioTest.h"
#include "support/Usability.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace tapgrove::Pellux {
namespace {

using testing::Contains;
using testing::ElementsAre;

class SdkScreens : public ScenarioTest {
protected:
    void LaunchToMenu()
    {
        Launch();
        player.WaitFor(Player::Prompt::Menu);
        // Gives the menu a second after its prompt, so that start-up work can finish before a test
        // looks at the screen.
        Wait(1);
    }

    /// Long enough for the return-to-app ad.
    void LeaveAndReturn()
    {
        Background();
        Wait(40);
        Foreground();
    }

    // Gives a live object made from a template below "sdk/". It stays in the scene until it is
    // closed or destroyed, and some templates need a `Show` call of their own.
    static SceneObject& Make(const std::string& name) { return Instantiate(Content::LoadTemplate("sdk/" + name)); }

    void ListOtherGame()
    {
        Bitmap icon = Bitmap::Blank(200, 200);
        std::fill(icon.pixels.begin(), icon.pixels.end(), 200);
        const nlohmann::json game{{"name", "Pebble Pond Adventures"},
                                  {"link", "https://games.example/pond"},
                                  {"image_url", server.Serve("/icon", {.body = icon.EncodeJpg()})}};
        // The list is dumped to text first and then stored as a string, so the value of
        // "cf_other_games" is JSON inside JSON and not a nested array.
        dataFolder.Write("remote-config.json",
                         nlohmann::json{{"cf_other_games", nlohmann::json::array({game}).dump()}}.dump());
    }

    void Inspect(SceneObject& screen)
    {
        Frames(2);
        ExpectUsable(screen);
    }

    Player player{*this};
    // Each test has a fixture of its own, so the request counts start at zero.
    LoopbackServer server;
};

using SdkScreensThread = SdkScreens;

TEST_F(SdkScreens, ThePopupsCoverTheMenuUntilEachIsAnswered)
{
    LaunchToMenu();
    auto* age = Make("AgeConsent").Get<PopupAgeConsent>();
    // The popup gets its own `Hide` as the callback, so confirming the age also closes it.
    age->Show({age, &PopupAgeConsent::Hide});
    TapPath("Older");
    // The menu's button is still found on the screen, but the popup above it takes the taps.
    EXPECT_FALSE(Look().ByText("New Game")->tappable);
    TapText("Confirm");

    Make("OptionConsent").Get<OptionSelectConsent>()->Show();
    TapText("Clever");
    TapText("Confirm");

    Make("RatingStars").Get<PopupRating>()->Show();
    TapPath("Star2");
    TapPath("Feedback");
    Type("More berries");
    TapText("Send");
    Wait(1);

    Make("RatingButtons").Get<PopupRating>()->Show();
    // Five stars lead to the store page, two stars to the feedback form. The list of opened links
    // checked below has exactly one entry, so the low rating opened none.
    TapText("5 Stars");
    Wait(1);

    EXPECT_TRUE(Look().ByText("New Game")->tappable);
    EXPECT_THAT(GetDevice().openedUrls, ElementsAre(testing::HasSubstr("/store/")));
    Quit();
    const std::vector<std::string> consents{R"(age_popup_submit {"count":"21"})",
                                            R"(play_style_popup_hide {"status":"submited","message":"1"})"};
    EXPECT_THAT(AnalyticsLines(dataFolder), testing::IsSupersetOf(consents));
    EXPECT_THAT(AttributionLines(dataFolder), testing::IsSupersetOf(consents));
    // The feedback was typed as "More berries" and is expected in lower case.
    EXPECT_THAT(AnalyticsLines(dataFolder),
                Contains(R"(app_review_submit {"status":"star_2","message":"more berries"})"));
    const auto prefs = nlohmann::json::parse(dataFolder.Read("prefs.json"));
    EXPECT_EQ(prefs.value("app_age_consent_submited", 0), 1);
    EXPECT_EQ(prefs.value("app_options_consent_submited", 0), 1);
}

TEST_F(SdkScreens, AsShippedTheLoadingOverlayCoversAReturnAndNothingWatchesTheConnection)
{
    LaunchToMenu();
    LeaveAndReturn();
    EXPECT_TRUE(WaitUntil([this] { return Look().Shows("Loading"); }, 1));
    // Time in the game stands still under the overlay, and runs again at scale 1 once the ad is
    // closed.
    EXPECT_EQ(Look().timeScale, 0);
    TapPath("Ad/Close");
    // With the check switched off in the settings, five seconds without a connection change
    // nothing on the screen.
    SetOnline(false);
    Wait(5);
    EXPECT_FALSE(Look().Shows("No Connection"));
    EXPECT_TRUE(Look().ByText("New Game")->tappable);
    EXPECT_EQ(Look().timeScale, 1);
}

TEST_F(SdkScreensThread, TheSettingAloneTurnsOnTheNoInternetScreenWhichPausesTheGameAndHidesBanners)
{
    // The edit comes before the launch, so the game starts with the check turned on. No other
    // setting is changed.
    EditContent("data/sdk/SdkSettings.json", R"("NETWORK_CHECK_ENABLE": false)", R"("NETWORK_CHECK_ENABLE": true)");
    Launch();
    player.StartNewGame();
    player.TakeOpeningPick();
    AdsManager::LoadBanner();
    Wait(2);
    AdsManager::ShowBanner("test");
    LeaveAndReturn();
    TapPath("Ad/Close");
    // The first probe cannot leave this machine, and its failure has passed by now.
    Wait(5);
    // The banner has to be up before the connection goes, or its absence further down would prove
    // nothing.
    EXPECT_TRUE(Look().ByPath("Ad/Banner"));

    SetOnline(false);
    TapText("Network Settings");
    EXPECT_EQ(GetDevice().networkSettingsOpened, 1);
    EXPECT_EQ(Look().timeScale, 0);
    EXPECT_FALSE(Look().ByPath("Ad/Banner"));

    // Closing the screen hides it for a moment. The connection is still off, so it is back within
    // 0.2 seconds.
    Tap(*Look().ByPath("NoInternet/Box/Panel/Close"));
    EXPECT_FALSE(Look().Shows("No Connection"));
    Wait(0.2);
    EXPECT_TRUE(Look().Shows("No Connection"));

    SetOnline(true);
    Wait(0.5);
    EXPECT_FALSE(Look().Shows("No Connection"));
    EXPECT_EQ(Look().timeScale, 1);
    EXPECT_TRUE(Look().ByPath("Ad/Banner"));
}

TEST_F(SdkScreensThread, TheMenuPromotesAGameOnceRemoteConfigurationListsOne)
{
    LaunchToMenu();
    // Without a configured list the menu shows no promotion, so what appears after the next launch
    // comes from that list.
    EXPECT_FALSE(Look().ByPath("OtherGames"));

    ListOtherGame();
    LaunchToMenu();
    TapText("Pebble Pond Adventures");
    EXPECT_THAT(GetDevice().openedUrls, ElementsAre("https://games.example/pond"));
    EXPECT_THAT(AnalyticsLines(dataFolder), Contains(R"(other_game_click {"name":"Pebble Pond Adventures"})"));

    LaunchToMenu();
    EXPECT_TRUE(Look().Shows("Pebble Pond Adventures"));
    // Two launches have shown the game but the icon was requested once, so the later one used a
    // stored copy.
    EXPECT_EQ(server.Requests("/icon"), 1);
}

TEST_F(SdkScreensThread, EveryScreenFitsEveryDisplayInBothLanguages)
{
    ListOtherGame();
    LaunchToMenu();
    for (const Locale& locale : Localization::Locales()) {
        Localization::Select(locale);
        for (const Vec2 size : {Vec2(1280, 720), Vec2(2400, 1080), Vec2(1024, 768)}) {
            SCOPED_TRACE(fmt::format("{}, {} x {}", locale.code, size.x, size.y));
            Resize(size);
            Inspect(*Scene::FindObject("OtherGames"));

            for (const char* name :
                 {"AgeConsent", "OptionConsent", "RatingStars", "RatingButtons", "NoInternet", "LoadingOverlay"}) {
                SceneObject& screen = Make(name);
                // `Get` gives null when a template lacks the component, so the chain finds out
                // which screen it has. The two rating popups share a component, hence the check by
                // name. Templates without a branch are inspected just as they were made.
                if (auto* age = screen.Get<PopupAgeConsent>()) {
                    age->Show({});
                } else if (auto* options = screen.Get<OptionSelectConsent>()) {
                    options->Show();
                    // An option is picked first, so the screen is judged in its state after a
                    // choice.
                    TapPath("Clever");
                } else if (screen.Name() == "RatingStars") {
                    TapPath("Star3");
                } else if (auto* loading = screen.Get<SplashLoadingLite>()) {
                    loading->Show(1);
                    Wait(0.7);
                }
                Inspect(screen);
                // The old screen has to be gone before the next is made, or it would lie over it
                // and take its taps.
                screen.Destroy();
                Frames();
            }
        }
    }
}

} // namespace
} // namespace tapgrove::Pellux

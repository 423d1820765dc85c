/*
 * Tests the built program in a process of its own, on a private X server or with no display at
 * all. The main test first plays the opening in the harness at the same screen size and notes
 * where buttons and world points lie, then quits it and clicks those points in the real window.
 * Progress is read from the program's output and its save file, as the two games share no state.
 */
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "game/match/save/SaveFormat.h"
#include "playtest/Player.h"
#include "support/Journals.h"
#include "support/ScenarioTest.h"
#include "window/Desktop.h"

#include <gmock/gmock.h>

namespace tapgrove {
namespace {

using testing::HasSubstr;
using testing::Not;

const std::string Program = TAPGROVE_BUILD_FOLDER "/tapgrove";

/// The real program in a real window. The harness only plays beside it, to learn where things are on such a screen.
class RealWindow : public ScenarioTest {
protected:
    Vec2 PlaceOf(std::string_view path)
    {
        EXPECT_TRUE(WaitUntil([&] { return Look().ByPath(path).has_value(); })) << path;
        Wait(2);
        // If the path never showed, the failure above has recorded its name, and value() throws.
        return Look().ByPath(path).value().rect.Center();
    }

    /// A click may come too early for a button that is still on its way.
    void ClickUntilLogged(Desktop& desktop, std::initializer_list<Vec2> places, std::string_view piece)
    {
        constexpr int MostClicks = 500;
        // The output is searched before each click, so nothing is clicked once the piece is there.
        // The places take turns, and at least one is needed for the remainder.
        for (int click = 0; desktop.Output().find(piece) == std::string::npos; ++click) {
            if (click == MostClicks)
                throw std::runtime_error(fmt::format("\"{}\" is never logged:\n{}", piece, desktop.Output()));
            const Vec2 place = places.begin()[click % places.size()];
            // The harness counts y from the bottom, the desktop from the top: at height 360, y =
            // 300 becomes 60.
            desktop.Click(RoundToInt(place.x), Desktop::Height - RoundToInt(place.y));
        }
    }

    TemporaryFolder realData;
};

TEST_F(RealWindow, TheMousePlaysFromTheSplashToAFirstKillAndTheWindowCloses)
{
    // Enough clicks for any first human, who would walk off in a night.
    EditContent("scenes/gameplay/Run.json", R"("initialClicks": )", R"("initialClicks": 10)");
    // Set before the launch, so that the layout is made for the size of the real window.
    GetDevice().metrics.size = Vec2(Desktop::Width, Desktop::Height);
    Launch();
    const Vec2 closeAd = PlaceOf("Ad/Close");
    Player(*this).WaitFor(Player::Prompt::Menu);
    const Vec2 newGame = PlaceOf("Front/NewGame");
    Tap(newGame);
    const Vec2 weapon = PlaceOf("Board/First");
    Tap(weapon);
    const Vec2 purse = PlaceOf("Board/Purse");
    // Two points one unit apart give the scale, read while the harness still has its camera.
    const Vec2 worldOrigin = Camera::Main()->WorldToScreen(Vec2(0));
    const float pixelsPerUnit = Camera::Main()->WorldToScreen({1, 0}).x - worldOrigin.x;
    Quit();

    Desktop desktop;
    desktop.Open({Program, "--data-dir", realData.Path(), "--content", options.contentFolder});
    ClickUntilLogged(desktop, {closeAd, newGame}, "MainMenuController.StartNewGame");
    ClickUntilLogged(desktop, {weapon}, "Configured round 1.");
    ClickUntilLogged(desktop, {purse}, "Wave 1 begins.");

    std::vector<HumanState> humans;
    while ((humans = SaveFormat::Parse(realData.Read("save.json")).humans).empty())
        desktop.Frames(1);
    // Half a unit above the position. At 40 pixels a unit, a human at (2, 1) is clicked 80 pixels
    // right of the world origin and 60 above it.
    const Vec2 chest(humans[0].position.x, humans[0].position.y + 0.5f);
    ClickUntilLogged(desktop, {worldOrigin + chest * pixelsPerUnit}, "Wave cleared");

    EXPECT_EQ(desktop.CloseWindow(), 0);
    EXPECT_THAT(desktop.Output(), Not(HasSubstr("error: ")));
    EXPECT_THAT(AnalyticsLines(realData), testing::Contains(testing::StartsWith("splash_loading_end")));
    EXPECT_THAT(realData.Read("prefs.json"), HasSubstr(R"("Save_LastScene": "Gameplay")"));
}

TEST_F(RealWindow, WithoutADisplayTheGameSaysSoAndFails)
{
    // An empty environment passes on no DISPLAY, even when the tests run on a desktop.
    Process game({"env", "--ignore-environment", "ASAN_OPTIONS=detect_leaks=0", Program, "--data-dir", realData.Path()},
                 realData.PathOf("output"));
    EXPECT_EQ(game.Wait(), EXIT_FAILURE);
    EXPECT_THAT(realData.Read("output"), HasSubstr("found no display"));
}

TEST_F(RealWindow, AnInstalledGameRunsFromAnyFolderEvenAfterAMove)
{
    const TemporaryFolder place;
    Process install({TAPGROVE_CMAKE, "--install", TAPGROVE_BUILD_FOLDER, "--prefix", place.PathOf("installed")},
                    place.PathOf("output"));
    ASSERT_EQ(install.Wait(), 0) << place.Read("output");
    Files::Rename(place.PathOf("installed"), place.PathOf("moved"));

    Desktop desktop;
    // No --content is given, so the moved program has to find its content by itself.
    desktop.Open({place.PathOf("moved/bin/tapgrove"), "--data-dir", realData.Path()});
    while (desktop.Output().find("in scene 'MainMenu'") == std::string::npos)
        desktop.Frames(1);
    EXPECT_EQ(desktop.CloseWindow(), 0);
    EXPECT_THAT(desktop.Output(), Not(HasSubstr("error: ")));
}

} // namespace
} // namespace tapgrove

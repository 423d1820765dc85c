/*
 * Opens and closes the pause, the result and the info panel in a running game, and checks the time
 * scale, what can be tapped and which clicks are reported. The constructor brings every test to
 * the same point, a new run with its opening pick made. Reported clicks are read back from the
 * data folder, where exact counts reveal a button that reports twice.
 */
#include "engine/core/Time.h"
#include "engine/core/TimeScalePause.h"
#include "game/presentation/panels/GameResultPanelController.h"
#include "playtest/Player.h"
#include "support/Journals.h"
#include "support/ScenarioTest.h"

#include <gmock/gmock.h>

namespace tapgrove {
namespace {

class PanelScenario : public ScenarioTest {
protected:
    PanelScenario()
    {
        Launch();
        player.StartNewGame();
        player.TakeOpeningPick();
    }

    Player player{*this};
};

TEST_F(PanelScenario, EscapePausesAndResumesAtTheSameSpeed)
{
    // Half speed instead of the usual 1, so that a resume which simply sets 1 would be noticed.
    Time::SetScale(0.5f);
    PressKey(Key::Escape);
    Wait(1);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Look().Shows("Paused"));
    EXPECT_FALSE(Look().ByText("End Turn")->tappable);

    PressKey(Key::Escape);
    Wait(1);
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_TRUE(Look().ByText("End Turn")->tappable);
    for (const char* button : {"settings_btn", "settings_continue_btn"})
        EXPECT_THAT(AnalyticsLines(dataFolder),
                    testing::Contains(fmt::format(R"(ui_click {{"btn_name":"{}"}})", button)).Times(1));
}

TEST_F(PanelScenario, ThePauseButtonStaysInReachAndResumesAsWell)
{
    Time::SetScale(0.5f);
    TapPath("PauseButton");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Look().Shows("Paused"));

    TapPath("PauseButton");
    Wait(1);
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_FALSE(Look().Shows("Paused"));
    EXPECT_THAT(AnalyticsLines(dataFolder),
                testing::Contains(R"(ui_click {"btn_name":"settings_continue_btn"})").Times(1));
}

TEST_F(PanelScenario, APauseThatBeginsUnderAnotherOutlastsItAndThenEnds)
{
    // Two pauses overlap. Ending the first must leave the scale at 0, as the one begun with Escape
    // still holds, and ending that one brings it back to 1.
    TimeScalePause loadingScreen;
    loadingScreen.Pause();
    PressKey(Key::Escape);
    loadingScreen.Resume();
    EXPECT_EQ(Time::Scale(), 0);
    PressKey(Key::Escape);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PanelScenario, APausedResultCanBeResumedByTapping)
{
    GameResultPanelController::Instance()->ShowLose();
    Wait(1);
    // The button cannot be reached while the result shows, so the pause is opened with Escape.
    EXPECT_FALSE(Look().ByPath("PauseButton")->tappable);
    PressKey(Key::Escape);
    TapPath("PausePanel/Continue");
    player.WaitFor(Player::Prompt::Menu);
}

TEST_F(PanelScenario, OnlyHidingTheInfoIsReported)
{
    TapText("Hide Info");
    TapText("Show Info");
    // Both taps are made before the count, so showing the info again must not add a second line of
    // this kind.
    EXPECT_THAT(AnalyticsLines(dataFolder), testing::Contains(R"(ui_click {"btn_name":"hide_info_btn"})").Times(1));
}

TEST_F(PanelScenario, ATallWindowDoesNotUncoverThePanelsThatWaitAbove)
{
    // Higher than wide, so the view takes in a different part of the layout than a wide window
    // does.
    Resize({720, 1280});
    for (const ScreenObject& seen : Look().objects)
        EXPECT_THAT(seen.path, testing::Not(testing::HasSubstr("/Board")));
}

TEST_F(PanelScenario, OnlyTheFirstResultShowsAndItLeadsToTheMenu)
{
    GameResultPanelController::Instance()->ShowWin();
    // Comes while the win is already under way and must have no effect.
    GameResultPanelController::Instance()->ShowLose();
    EXPECT_TRUE(WaitUntil([this] { return Look().Shows("Victory!"); }, 2));
    EXPECT_FALSE(Look().Shows("Defeat"));
    player.WaitFor(Player::Prompt::Menu);
}

} // namespace
} // namespace tapgrove

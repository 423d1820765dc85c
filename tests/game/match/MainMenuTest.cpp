/*
 * Opens the real menu scene, taps its texts as a player would, and judges the outcome by the
 * scene, the log, the preferences and the data folder. Two tests instead spawn a single component
 * and call it directly. The splash flag and the time scale are static and outlive a scene load, so
 * a test sets them before it opens the menu.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/match/menu/MainMenuController.h"
#include "game/match/menu/RestartButton.h"
#include "game/match/save/SaveGameManager.h"
#include "support/EngineTest.h"

namespace tapgrove {
namespace {

class MainMenu : public EngineTest {
protected:
    void Open()
    {
        Scene::Load("MainMenu");
        Frames(3);
    }

    // Reads the intro from two signs, the clip on "Front" and the presence of "Tune", and fails
    // the test when they disagree.
    static bool IntroHasPlayed()
    {
        const bool moving = Scene::FindObject("Front")->Get<Animator>()->CurrentClip()->name != "Hidden";
        EXPECT_EQ(Scene::FindObject("Tune") != nullptr, moving);
        return moving;
    }
};

TEST_F(MainMenu, PlaysItsIntroItselfUnlessASplashIsRunning)
{
    MainMenuController::SetSplashRunning(true);
    Open();
    EXPECT_FALSE(IntroHasPlayed());
    MainMenuController::SetSplashRunning(false);
    Scene::Find<MainMenuController>()->PlayAnimMain();
    EXPECT_TRUE(IntroHasPlayed());

    // A menu entered from a paused game must set time going again, or its intro would stand still.
    Time::SetScale(0);
    Open();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(IntroHasPlayed());
    EXPECT_FALSE(Logged("duplicate"));
}

TEST_F(MainMenu, EachPanelHasAWayBackAndQuitQuits)
{
    Open();
    // "New Game" comes twice to show that a closed panel opens again.
    for (const char* button : {"New Game", "Language", "New Game"}) {
        TapText(button);
        EXPECT_FALSE(Look().ByText("Quit").value_or(ScreenObject()).tappable);
        TapText("Back");
    }
    EXPECT_FALSE(Look().ByText("Continue").value().tappable);
    EXPECT_FALSE(dataFolder.Has("save.json"));
    TapText("Quit");
    Frames();
    EXPECT_FALSE(IsRunning());
}

TEST_F(MainMenu, ASaveThatCannotBePlayedSaysWhyAndChangesNothing)
{
    struct Case {
        const char *remembered, *file, *error;
    };
    // The third case shows the file's own scene winning over the remembered one, and the fourth
    // the remembered one filling in when the file names none.
    for (const Case& c : {
             Case{"Gameplay", "", "the file is not JSON"},
             Case{"Gameplay", R"({"shop": {"coins": "many"}})", "shop.coins is not a number"},
             Case{"Gameplay", R"({"lastScene": "Moon"})", "there is no scene \"Moon\""},
             Case{"Moon", "{}", "there is no scene \"Moon\""},
             Case{"Gameplay", R"({"environment": {"objects": [{}]}})", "it holds no run"},
             Case{"", R"({"human": {}, "environment": {"objects": []}})", "it holds no world"},
             Case{"Gameplay", R"({"human": {}})", "it holds no world"},
         }) {
        SCOPED_TRACE(c.file);
        Prefs::SetString("Save_LastScene", c.remembered);
        dataFolder.Write("save.json", c.file);
        Open();
        TapText("Continue");
        Frames(3);

        EXPECT_EQ(CountLogged("The saved game cannot be continued"), 1);
        EXPECT_TRUE(TakeError(c.error));
        EXPECT_EQ(dataFolder.Read("save.json"), c.file);
        EXPECT_FALSE(SaveGameManager::IsLoadPending());
        TapText("New Game");
        EXPECT_TRUE(Look().Shows("Choose Your Weapon"));
    }
}

TEST_F(MainMenu, ContinueWithNowhereToGoLeavesNoLoadPending)
{
    Prefs::SetString("Save_LastScene", "");
    // The save holds a run and a world, so the destination is all it lacks.
    dataFolder.Write("save.json", R"({"human": {}, "environment": {"objects": [{}]}})");
    Content::Spawn(R"({"components": {"MainMenuController": {}}})").Get<MainMenuController>()->ContinueGame();
    EXPECT_FALSE(SaveGameManager::IsLoadPending());
}

TEST_F(MainMenu, RestartFinishesTweensAndReloadsAtFullSpeed)
{
    Open();
    const Ref<SceneObject> button = Content::Spawn(R"({"components": {"RestartButton": {}}})");
    // At length 100 the tween cannot end by itself here, so a scale of 2 right after the call
    // means it was finished early.
    Tweens::Scale(*button, Vec2(2), 100);
    Time::SetScale(0);
    button->Get<RestartButton>()->RestartGame();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(button->LocalScale(), Vec2(2));
    Frames();
    // The scene's name is the same before and after, so the dead reference is what proves the
    // reload.
    EXPECT_FALSE(button);
    EXPECT_EQ(Scene::Name(), "MainMenu");
}

} // namespace
} // namespace tapgrove

/*
 * Runs the engine frame by frame and checks the order of its phases, what stops in the background,
 * and how a system overlay, a restart or a failing start affects play. Most tests compare one
 * shared string, `story`, to which a component, a button, a tween and the application's events
 * append words as they happen. The order of the words is the order of the calls, and a missing
 * word shows that something was held back. Input helpers and Wait move the engine on between the
 * checks.
 */
#include "engine/LoadHooks.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Bitmap.h"
#include "engine/platform/Dates.h"
#include "engine/platform/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SystemOverlay.h"
#include "engine/platform/Workers.h"
#include "engine/render/Painter.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/controls/Button.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace tapgrove {
namespace {

using testing::HasSubstr;

/// Writes down what happens to it.
struct Witness : Component {
    void OnStart() override { *story += "start "; }
    void OnUpdate() override { *story += "update "; }
    void OnLateUpdate() override { *story += "late "; }
    void OnDestroy() override
    {
        *story += "destroy ";
        // Written while the engine is ending, so it reaches the next run only if preferences are
        // saved after the objects are destroyed.
        Prefs::SetString("lastWords", "farewell");
    }

    Routine SpeakNextFrame()
    {
        co_await NextFrame();
        *story += "routine ";
    }

    std::string* story = nullptr;
};

/// A strip along the bottom of the screen, which can fill the screen until it is pressed or escaped from.
struct Strip : SystemOverlay {
    // The y axis points up, so this is the lowest 100 units of the screen.
    static constexpr Rect Area{{0, 0}, {1920, 100}};

    void Draw(Painter& painter) override { painter.FillRect({}, Area, {1, 0, 0}); }
    bool IsFullScreen() const override { return fullScreen; }
    bool Covers(Vec2 point) const override { return Area.Contains(point); }
    void OnPress(Vec2) override
    {
        ++presses;
        fullScreen = false;
    }
    void OnHover(std::optional<Vec2> point) override { hover = point; }
    void OnEscape() override { fullScreen = false; }
    std::vector<TapArea> TapAreas() const override { return {{"Ad/Close", Area}}; }

    bool fullScreen = false;
    int presses = 0;
    std::optional<Vec2> hover;
};

class EngineFrame : public EngineTest {
protected:
    // Ends the engine while `story` still exists: a witness appends to it when destroyed, and the
    // members are gone by the time the base destructor runs.
    ~EngineFrame() override { GetEngine().End(); }

    Witness& AddWitness()
    {
        Witness& witness = SceneObject::Create("Witness").Add<Witness>();
        witness.story = &story;
        // Tied to the witness as an object, not to its being enabled, so a disabled witness still
        // records pause and resume.
        Application::Paused().Add(&witness, [this](bool paused) { story += paused ? "pause " : "resume "; });
        Application::LowMemory().Add(&witness, [this] { story += "memory "; });
        return witness;
    }

    /// One that fills the screen.
    Button& AddButton()
    {
        Button& button = *Content::Spawn(R"({"name": "Canvas", "components": {"Canvas": {}}, "children": [
            {"name": "Button", "stretch": [0, 0, 0, 0], "components": {"Image": {}, "Button": {}}}]})")
                              .GetInChildren<Button>();
        button.onClick.Add(&button, [this] { story += "click "; });
        return button;
    }

    std::string story;
};

TEST_F(EngineFrame, RunsItsPhasesInOrder)
{
    AddButton();
    // Pressed before the witness exists, so that its start and first update fall into the frame of
    // the release, after the click.
    Press({500, 500});
    Witness& witness = AddWitness();
    witness.StartRoutine(witness.SpeakNextFrame());
    // Shorter than a single frame, so the tween completes in the first frame that advances it.
    Tweens::Scale(witness.Owner(), Vec2(2), 0.001f).OnComplete({&witness, [&] { story += "tween "; }});
    Release();
    EXPECT_EQ(std::exchange(story, {}), "click start update tween routine late ");

    // A delay of zero does not cut the frame short: the object still gets its update and late
    // update, and is destroyed at the end.
    witness.Owner().DestroyAfter(0);
    Frames();
    EXPECT_EQ(story, "update late destroy ");
}

TEST_F(EngineFrame, InTheBackgroundOnlyRealTimeAndWorkersGoOn)
{
    AddButton();
    // The press is still held when the app leaves. Coming back must forget it, without a click.
    Press({500, 500});
    AddWitness();
    Prefs::SetInt("coins", 7);
    const double gameTime = Time::UnscaledNow();
    bool worked = false;
    Workers::RunAfter(1, [&] { worked = true; });

    Background();
    // Preferences are written on entering the background, not only at the end of the run.
    EXPECT_THAT(dataFolder.Read("prefs.json"), HasSubstr("coins"));
    // A repeated notice adds no second "pause".
    Background();
    LowMemory();
    Tap({500, 500});
    Wait(2);
    EXPECT_TRUE(worked);
    EXPECT_EQ(Time::UnscaledNow(), gameTime);
    EXPECT_GT(Time::RealNow(), 2);

    Foreground();
    // The witness was added before the pause, but no frame ran until the return, so its start
    // comes after "resume".
    EXPECT_EQ(story, "pause memory resume start update late ");
    EXPECT_FALSE(Input::IsPressed());
}

TEST_F(EngineFrame, TheSystemOverlayIsDrawnLastAndTakesItsPressesFirst)
{
    AddButton();
    Strip strip;
    SystemOverlay::SetCurrent(&strip);

    const std::vector<std::uint8_t> pixels = Rendering::Capture().pixels;
    // Each pixel is four bytes, red first and alpha last, and rows run from the top. The first
    // pixel is thus the white button, and the last lies in the red strip over it.
    EXPECT_THAT(std::vector(pixels.begin(), pixels.begin() + 4), testing::ElementsAre(255, 255, 255, 255));
    EXPECT_THAT(std::vector(pixels.end() - 4, pixels.end()), testing::ElementsAre(255, 0, 0, 255));

    Tap({500, 50});
    EXPECT_EQ(strip.presses, 1);
    EXPECT_EQ(story, "");
    Tap({500, 500});
    EXPECT_EQ(story, "click ");
}

TEST_F(EngineFrame, AFullScreenOverlaySuspendsTheAppAndWhatClosesItGoesNoFurther)
{
    AddButton();
    // Disabled, it leaves out start, update and late, so the story holds only pauses, resumes and
    // clicks.
    AddWitness().SetEnabled(false);
    Strip strip;
    SystemOverlay::SetCurrent(&strip);

    strip.fullScreen = true;
    Frames();
    EXPECT_TRUE(Look().ad);
    EXPECT_FALSE(Look().ByPath("Button").value().tappable);
    MoveTo({30, 40});
    EXPECT_EQ(strip.hover, Vec2(30, 40));
    // The overlay has already suspended the app, so going to the background and back adds neither
    // a second "pause" nor an early "resume".
    Background();
    Foreground();
    EXPECT_EQ(story, "pause ");
    PressKey(Key::Escape);
    // The key that closed the overlay is used up, so the game does not see it in the same frame.
    EXPECT_FALSE(Input::WasKeyPressed(Key::Escape));

    strip.fullScreen = true;
    TapPath("Ad/Close");
    EXPECT_FALSE(Look().ad);
    // The button lies under the close area as well, so a "click" here would mean that the closing
    // press had gone through.
    EXPECT_EQ(story, "pause resume pause resume ");
}

TEST_F(EngineFrame, TheEndIsOrderlyAndASecondRunStartsAfresh)
{
    AddWitness().Owner().KeepAcrossScenes();
    Time::SetScale(0);
    Frames();
    const std::int64_t date = Dates::UtcNow();
    // Drops the words of the frame above, so that only what the end itself causes remains.
    story.clear();
    Application::Quit();
    Frames();

    Restart();
    EXPECT_EQ(story, "destroy ");
    EXPECT_EQ(Prefs::GetString("lastWords"), "farewell");
    EXPECT_TRUE(IsRunning());
    EXPECT_TRUE(Scene::Roots().empty());
    EXPECT_EQ(Time::Scale(), 1);
    // The scale returns to 1 and the scenes are emptied, but the device's date carries over the
    // restart.
    EXPECT_EQ(Dates::UtcNow(), date);
}

TEST_F(EngineFrame, LoadHooksRunBeforeTheFirstSceneAndOneThatThrowsStopsNothing)
{
    const TemporaryFolder content;
    content.Write("project.json", R"({"scenes": ["First", "Second"]})");
    content.Write("scenes/First.json", "[]");
    options.contentFolder = content.Path();
    Restart();

    // The throwing hook is added first, so the second one's log line proves that the rest still
    // run. It reads a scene index of -1 because no scene is loaded yet.
    LoadHooks::Add([] { throw std::runtime_error("bad hook"); });
    LoadHooks::Add([] { Log::Info("hook in scene {}", Scene::Index()); });
    EXPECT_TRUE(GetEngine().Start());
    EXPECT_EQ(Scene::Name(), "First");
    EXPECT_TRUE(TakeError("bad hook"));
    EXPECT_TRUE(Logged("hook in scene -1"));
}

TEST_F(EngineFrame, PlaysOnWhenTheDataFolderCannotBeWritten)
{
    dataFolder.Write("file", "");
    // The parent is a regular file, so this folder cannot be created.
    options.dataFolder = dataFolder.PathOf("file/data");
    Restart();
    EXPECT_TRUE(TakeError("Nothing will be saved"));

    AddButton();
    Tap({500, 500});
    EXPECT_EQ(story, "click ");
}

TEST_F(EngineFrame, OpensOnlyLinksToPages)
{
    for (const char* url : {"file:///etc/passwd", "/bin/sh", "--help", ""})
        EXPECT_FALSE(Application::OpenUrl(url)) << url;
    EXPECT_TRUE(Application::OpenUrl("https://games.example/a?b=c&d"));
    EXPECT_THAT(GetDevice().openedUrls, testing::ElementsAre("https://games.example/a?b=c&d"));
}

} // namespace
} // namespace tapgrove

/*
 * Sends text commands to the playtest tool and checks its JSON answers and their effect on the
 * virtual device. The fixture spawns a small scene in which each object stands for one case of
 * being visible, covered, disabled or hidden. Each command passes through `Ask`, which parses the
 * answer, so an answer that is not valid JSON fails the test as well.
 */
#include "engine/content/Types.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Bitmap.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Button.h"
#include "game/presentation/IHoverInfoProvider.h"
#include "playtest/Commands.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace tapgrove {
namespace {

using Json = nlohmann::json;

struct Signpost : Component, IHoverInfoProvider {
    std::string GetHoverInfo() const override { return "This way"; }
};

class Playtest : public EngineTest {
protected:
    Playtest()
    {
        // Must come before the spawn, which looks up "Signpost" by name.
        Types::AddComponents<Signpost>();
        // One world unit shows as 100 pixels, so Covered at (0, 3) is centered on (960, 240),
        // right under the button Go. Behind lies within Post's rectangle but higher up, and so is
        // drawn behind it.
        Content::Spawn(R"([
          {"name": "Camera", "components": {"Camera": {}}},
          {"name": "Post", "position": [-5, 2], "components": {"Signpost": {}, "BoxCollider": {"size": [1, 2]}}},
          {"name": "Behind", "position": [-5, 2.5], "components": {"BoxCollider": {}}},
          {"name": "Covered", "position": [0, 3], "components": {"BoxCollider": {}}},
          {"name": "FarAway", "position": [50, 0], "components": {"BoxCollider": {}}},
          {"name": "Canvas", "components": {"Canvas": {}}, "children": [
            {"name": "Go", "position": [0, 300], "size": [400, 120], "components": {"Image": {}, "Button": {}},
             "children": [{"name": "Label", "size": [400, 120], "components": {"Text": {"text": "Go 走"}}}]},
            {"name": "Locked", "size": [400, 120], "components": {"Image": {}, "Button": {"interactable": false}}},
            {"name": "Faded", "size": [400, 120], "components": {"CanvasGroup": {"alpha": 0}, "Text": {"text": "x"}}},
            {"name": "Inactive", "active": false, "size": [400, 120], "components": {"Text": {"text": "x"}}}
          ]}])");
        Button* const go = Scene::Find<Button>();
        // The warning makes a click visible in the log, where the tests look for it.
        go->onClick.Add(go, [] { Log::Warning("clicked"); });
        Frames();
    }

    Json Ask(std::string_view line) { return Json::parse(Commands::Answer(*this, line)); }
};

TEST_F(Playtest, LookListsWhatAPlayerSees)
{
    Time::SetScale(0.2f);
    Json answer = Ask("look");
    EXPECT_EQ(answer["objects"][0]["id"], Scene::FindObject("Post")->Id());
    // Ids are compared once above and then removed, so that the expected answer need not know
    // them.
    for (Json& object : answer["objects"])
        object.erase("id");

    // FarAway is 5000 pixels from the center and off the screen, Faded has an alpha of 0 and
    // Inactive is switched off, so none of them is listed. Go takes its text from its label, but
    // the label itself is not tappable.
    EXPECT_EQ(answer, Json::parse(R"({"ok": true, "scene": "", "timeScale": 0.2, "ad": false, "log": [], "objects": [
      {"path": "Post", "components": ["Signpost", "BoxCollider"], "rect": [410, 240, 100, 200], "tappable": true,
       "text": "", "hover": "This way"},
      {"path": "Behind", "components": ["BoxCollider"], "rect": [410, 240, 100, 100], "tappable": false,
       "text": "", "hover": ""},
      {"path": "Covered", "components": ["BoxCollider"], "rect": [910, 190, 100, 100], "tappable": false,
       "text": "", "hover": ""},
      {"path": "Canvas/Go", "components": ["Image", "Button"], "rect": [760, 180, 400, 120], "tappable": true,
       "text": "Go 走", "hover": ""},
      {"path": "Canvas/Go/Label", "components": ["Text"], "rect": [760, 180, 400, 120], "tappable": false,
       "text": "Go 走", "hover": ""},
      {"path": "Canvas/Locked", "components": ["Image", "Button"], "rect": [760, 480, 400, 120], "tappable": false,
       "text": "", "hover": ""}]})"));
}

TEST_F(Playtest, CommandsActOnTheDeviceAndEachLogLineIsAnsweredOnce)
{
    const Json clicked = Json::parse(R"({"ok": true, "log": [{"level": "warning", "text": "clicked"}]})");
    // The point is the center of Go, whose rectangle is [760, 180, 400, 120].
    EXPECT_EQ(Ask("tap 960 240"), clicked);
    // The click's warning was given with the last answer and must not come again.
    EXPECT_EQ(Ask("press 10 10")["log"], Json::array());
    Ask("move 30.5 80");
    EXPECT_TRUE(Input::IsPressed());
    // Commands count y from the top and the input counts it from the bottom: 1080 - 80 = 1000.
    EXPECT_EQ(Input::PointerPosition(), Vec2(30.5f, 1000));
    // A carriage return at the end, as in lines from Windows, is ignored.
    Ask("release\r");
    EXPECT_TRUE(Input::WasReleased());

    Ask("key escape");
    EXPECT_TRUE(Input::WasKeyPressed(Key::Escape));
    Ask("type two  words ");
    // The text is taken as it stands, with its double blank and the one at the end.
    EXPECT_EQ(Input::TypedText(), "two  words ");
    Ask("offline");
    EXPECT_EQ(Application::GetReachability(), Reachability::NotReachable);
    Ask("online");
    EXPECT_EQ(Application::GetReachability(), Reachability::LocalNetwork);

    const std::int64_t frame = Time::FrameCount();
    for (const char* line : {"wait 1.5", "wait 0.001", "background", "wait 5", "foreground"})
        Ask(line);
    // At 60 frames a second, 1.5 seconds are 90 frames, which leaves 2 for the other four
    // commands. So the wait in the background cannot have run frames at that rate.
    EXPECT_EQ(Time::FrameCount(), frame + 92);

    Resize({320, 200});
    // The path contains a blank and must be taken as a whole, not split like the numbers of a tap.
    Ask("shot " + dataFolder.PathOf("a shot.png"));
    EXPECT_EQ(Bitmap::Decode(dataFolder.Read("a shot.png")).value().width, 320);
}

TEST_F(Playtest, ABadCommandIsRefusedAndTheToolGoesOn)
{
    const std::int64_t frame = Time::FrameCount();
    // Among these are a byte that is not valid UTF-8, numbers with trailing letters or out of
    // range, and a point just below the display's 1080 rows.
    for (const char* line : {"",         "dance",     "\xff",         "wait",        "wait -1",
                             "wait nan", "wait 1e8",  "wait 1s",      "tap 1",       "tap 1 2 3",
                             "tap x y",  "tap -1 5",  "press 5 1081", "release now", "key",
                             "key None", "key Hyper", "type",         "shot",        "shot /no/such/folder/x.png"}) {
        const Json answer = Ask(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_TRUE(answer.contains("error") && answer.contains("log")) << line;
    }
    // A refused command must not let even one frame pass.
    EXPECT_EQ(Time::FrameCount(), frame);
    EXPECT_EQ(Ask("look")["ok"], true);

    Application::Quit();
    EXPECT_EQ(Ask("wait 1")["error"], "the app has quit");
}

TEST_F(Playtest, TappingByTextFindsTheButtonAndSaysWhenItCannot)
{
    TapText("Go 走");
    EXPECT_EQ(CountLogged("clicked"), 1);
    EXPECT_THROW(TapPath("Locked", 0.1), std::runtime_error);
    // Part of a text is not enough: "Go" does not find the button that reads "Go 走".
    EXPECT_THROW(TapText("Go", 0.1), std::runtime_error);
}

} // namespace
} // namespace tapgrove

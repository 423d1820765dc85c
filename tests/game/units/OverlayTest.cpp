/*
 * Drives the bars and thought bubbles that hang over units, and checks them as the player would
 * see them. A test places or plants units through the FieldTest fixture, lets frames or seconds
 * pass so that the overlays can appear, and then reads the drawn text, the sliders or the bubble's
 * state. Damage goes in through the unit for the bars, but straight into the bubble through
 * ShowHit for the thoughts. Time has to pass between placing a human and asking for its bar, as
 * BarOf follows the provider's overlay without checking it.
 */
#include "FieldTest.h"
#include "engine/render/Rendering.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvases.h"
#include "game/presentation/tweening/TweenService.h"
#include "game/units/overlays/HumanHealthUIProvider.h"
#include "game/units/overlays/HumanThoughtBubble.h"
#include "game/units/overlays/OverlayBinder.h"

#include <gmock/gmock.h>

namespace tapgrove {
namespace {

using State = HumanThoughtBubble::ThoughtState;
using OverlayTest = FieldTest;

SceneObject& BarOf(const HumanBase& human)
{
    return human.Owner().Get<HumanHealthUIProvider>()->Overlay()->Owner();
}

TEST_F(OverlayTest, TheBarShowsAHitAtOnceAndItsTrailCatchesUp)
{
    Worker& miner = Place("Miner");
    Frames();
    const SceneObject& bar = BarOf(miner);
    const Slider& trail = *bar.FindChild("Trailing")->Get<Slider>();
    EXPECT_TRUE(Look().Shows("20/20"));
    EXPECT_EQ(bar.FindChild("Armor/Points")->Get<Text>()->GetText(), "6");

    // The armor of 6 takes its share first, so 16 damage costs 10 health: 20 - (16 - 6) = 10.
    miner.TakeDamage(16);
    Wait(0.15);
    EXPECT_TRUE(Look().Shows("10/20"));
    EXPECT_FALSE(bar.FindChild("Armor")->IsActive());
    EXPECT_EQ(bar.FindChild("Current")->Get<Slider>()->Value(), 10);
    EXPECT_EQ(trail.Value(), 20);
    // The trail stands still for at least the first 0.15 s and is on its way down by 0.3 s.
    Wait(0.15);
    EXPECT_THAT(trail.Value(), testing::AllOf(testing::Gt(10), testing::Lt(20)));

    // Healing catches the trail in mid-fall: 10 + 9 = 19 becomes its value at once, and the old
    // fall must not drag it on towards 10 afterwards.
    miner.RestoreHP(9);
    Frames();
    EXPECT_EQ(trail.Value(), 19);
    Wait(1);
    EXPECT_EQ(trail.Value(), 19);
}

TEST_F(OverlayTest, TheBarIsNeverDrawnFromAStaleRecording)
{
    Resize({480, 270});
    Worker& miner = Place("Miner");
    Wait(1);
    Rendering::Capture();
    miner.TakeDamage(16);
    // The waits add up to 0.05, 0.3 and 1.3 s after the hit: before the trail moves, during its
    // fall, and a second later.
    for (const double seconds : {0.05, 0.25, 1.0}) {
        Wait(seconds);
        const Bitmap shown = Rendering::Capture();
        // No time passes between the two captures, so a difference can only come from the bar
        // having been treated as still.
        BarOf(miner).Get<CanvasGroup>()->SetStill(false);
        EXPECT_TRUE(Rendering::Capture() == shown) << seconds;
    }
}

TEST_F(OverlayTest, TheBarFollowsLetsPressesThroughAndHidesForTheWholeRest)
{
    Worker& human = Place("Lumberjack", {2, 0});
    Frames();
    const SceneObject& bar = BarOf(human);
    // Two units to the right are 200 pixels, counted from the middle of the screen at 960.
    EXPECT_NEAR(bar.Position().x, 960 + 200, 0.5);
    EXPECT_GT(bar.Position().y, 540 + 140);

    human.ForceSleepAndReturn();
    ASSERT_TRUE(WaitUntil([&] { return !UiCanvases::IsVisible(bar); }));
    // The bar has to go on following while hidden, or it would reappear at the place where the
    // human lay down.
    EXPECT_NEAR(bar.Position().x, 960, 0.5);
    ASSERT_TRUE(WaitUntil([&] { return UiCanvases::IsVisible(bar); }));
    // A bar that comes back before its human has begun to fade in would hang over nothing.
    EXPECT_GT(human.VisualAlpha(), 0);
    EXPECT_EQ(UiCanvases::GraphicAt(bar.Position()), nullptr);
}

TEST_F(OverlayTest, ANodesBarShowsItsHealthAndGoesWithIt)
{
    ResourceNode& tree = Plant("Tree", 4);
    tree.Strike(1);
    Frames();
    EXPECT_TRUE(Look().Shows("3/4"));
    tree.Strike(3);
    Frames(2);
    EXPECT_TRUE(Scene::FindObject("WorldHealthCanvas")->Children().empty());
}

TEST_F(OverlayTest, WithoutACanvasThereAreNoBarsAndBubblesStayInTheWorld)
{
    // The canvas has to be gone before the units arrive, since they look for it when they set up
    // their overlays.
    Scene::FindObject("WorldHealthCanvas")->Destroy();
    Frames();
    Plant("Tree", 4);
    Worker& miner = Place("Miner");
    Frames();
    miner.TakeDamage(1);

    EXPECT_TRUE(miner.Owner().FindChild("Thoughts/Bubble"));
    EXPECT_TRUE(Logged("ResourceHealthUIProvider on Tree could not resolve target canvas."));
    EXPECT_TRUE(Logged("HumanHealthUIProvider on Miner could not resolve target canvas."));
    EXPECT_TRUE(Logged("HumanThoughtBubbleUIProvider on Miner could not resolve canvas."));
}

TEST_F(OverlayTest, ANightIsThoughtThroughInTheProfessionsOwnPictures)
{
    Plant("Mineral", 5);
    const HumanThoughtBubble& thoughts = *Place("Miner").ThoughtBubble();
    StartNight();
    EXPECT_EQ(thoughts.ActiveState(), State::Targeting);
    // Either picture will do, so the test does not hang on which one is chosen.
    EXPECT_THAT(Scene::FindObject("Bubble")->FindChild("Icon")->Get<Image>()->GetSprite().Name(),
                testing::AnyOf("bubbles/targeting_mineral", "bubbles/targeting_pick"));
    EXPECT_TRUE(WaitUntil([&] { return thoughts.ActiveState() == State::Returning; }));
    AwaitMorning();
    EXPECT_TRUE(WaitUntil([&] { return thoughts.ActiveState() == State::Idle; }));
}

TEST_F(OverlayTest, AHitProlongsItsOwnBubbleButNeverReplacesACriticalOne)
{
    for (const bool tweened : {true, false}) {
        SCOPED_TRACE(tweened);
        ClearField();
        // The second round runs without the tween service, and bubbles must still appear, last and
        // end in the same way.
        if (!tweened)
            TweenService::Instance()->Owner().Destroy();
        Frames();
        HumanThoughtBubble& thoughts = *Place("Miner").ThoughtBubble();
        Frames();

        thoughts.ShowHit(false, true);
        // A Ref turns false once its object is destroyed, which tells a prolonged bubble from a
        // new one that looks the same.
        const Ref<SceneObject> first = Scene::FindObject("Bubble");
        for (int hit = 0; hit < 5; ++hit) {
            Wait(0.5);
            thoughts.ShowHit(false, true);
        }
        EXPECT_TRUE(first);

        // The critical hit takes the place of the plain bubble, and the plain hit right after it
        // must change nothing.
        thoughts.ShowHit(true, true);
        thoughts.ShowHit(false, true);
        Frames();
        EXPECT_FALSE(first);
        EXPECT_EQ(thoughts.ActiveState(), State::CriticalHit);
        Wait(2);
        EXPECT_EQ(thoughts.ActiveState(), std::nullopt);
    }
}

TEST_F(OverlayTest, OnlyItsOwnHitsTurnItsIdleThoughtsAngry)
{
    for (const bool own : {false, true}) {
        HumanThoughtBubble& thoughts = *Place("Miner").ThoughtBubble();
        Frames();
        thoughts.ShowHit(true, own);
        // The hit's own bubble has to run out first; only the next thought shows whether the hit
        // is remembered.
        ASSERT_TRUE(WaitUntil([&] { return !thoughts.ActiveState(); }));
        ASSERT_TRUE(WaitUntil([&] { return thoughts.ActiveState().has_value(); }));
        EXPECT_EQ(thoughts.ActiveState(), own ? State::Hit : State::Idle);
    }
}

TEST_F(OverlayTest, AnIdleCycleNeitherSpinsWithoutBubblesNorReplacesAPersistentOne)
{
    // With both delays at 0 the next thought is due at once, so a cycle that finds no bubble to
    // show could loop without letting a frame end. Doubled braces are fmt's escape for single
    // ones, and the lone pair takes idleConfig.
    const auto startThinking = [](std::string_view idleConfig) -> SceneObject& {
        SceneObject& object = Content::Spawn(fmt::format(R"({{"components": {{"HumanThoughtBubble": {{
            "idleDelaySecondsMin": 0, "idleDelaySecondsMax": 0, "idleConfig": {}}}}}}})",
                                                         idleConfig));
        object.Get<HumanThoughtBubble>()->ShowIdle();
        return object;
    };
    const SceneObject& blank = startThinking("{}");
    const SceneObject& fixated =
        startThinking(R"({"templates": ["units/bubbles/IdleSun"], "holdSecondsMin": -1, "holdSecondsMax": -1})");
    Frames(2);
    const Ref<SceneObject> bubble = fixated.FindChild("Bubble");
    Wait(5);
    EXPECT_TRUE(blank.Children().empty());
    // A hold of -1 keeps the bubble for good: after 5 s it is the same object at full size, not
    // one being shrunk away or replaced.
    EXPECT_EQ(bubble->LocalScale(), Vec2(1));
}

} // namespace
} // namespace tapgrove

/*
 * Plays a small controller of three clips on one child object and checks the pose at chosen
 * frames. The default clip holds until a trigger starts its own clip, which runs for its length
 * and then hands over to the next. The sampled poses depend on frames of 1/60 second. A last test
 * checks that names are resolved while the content is being loaded.
 */
#include "engine/animation/Animator.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "support/EngineTest.h"

namespace tapgrove {
namespace {

using AnimatorTest = EngineTest;

TEST_F(AnimatorTest, ATriggerLeadsFromTheDefaultClipThroughItsOwnToTheNext)
{
    SceneObject& menu = Content::Spawn(R"({
        "children": [{"name": "Logo", "position": [5, 10], "scale": 2, "components": {"CanvasGroup": {}}}],
        "components": {"Animator": {"controller": {"defaultClip": "Hidden", "clips": [
            {"name": "Hidden", "tracks": [{"object": "Logo", "alpha": [[0, 0]]}]},
            {"name": "Open", "trigger": "Go", "length": 0.5, "next": "Float",
             "tracks": [{"object": "Logo", "scaleX": [[0, 0], [0.5, 1]]}]},
            {"name": "Float", "loop": true, "tracks": [{"object": "Logo", "y": {"linear": [[0, 0], [1, 8]]}}]}]}}}})");
    const SceneObject& logo = *menu.FindChild("Logo");
    EXPECT_EQ(logo.Get<CanvasGroup>()->Alpha(), 0);
    Wait(2);

    menu.Get<Animator>()->SetTrigger("Go");
    // A quarter of a second is halfway through the opening clip, so the x scale is 0.5 times the
    // authored 2. Alpha has no track in this clip and returns to 1.
    Frames(15);
    EXPECT_EQ(logo.Get<CanvasGroup>()->Alpha(), 1);
    EXPECT_NEAR(Distance(logo.LocalScale(), {1, 2}), 0, 1e-3);
    // 105 frames are 1.75 seconds. Less the 0.5 of the opening clip, that is 1.25 in a one-second
    // loop, so y is 10 + 8 * 0.25 = 12.
    Frames(90);
    EXPECT_EQ(logo.LocalScale(), Vec2(2));
    EXPECT_NEAR(Distance(logo.LocalPosition(), {5, 12}), 0, 1e-3);

    // An unknown trigger is logged and leaves the current clip playing.
    menu.Get<Animator>()->SetTrigger("Stop");
    EXPECT_TRUE(Logged("no trigger \"Stop\""));
    EXPECT_EQ(menu.Get<Animator>()->CurrentClip()->name, "Float");
}

TEST_F(AnimatorTest, UnknownClipsAndChildrenAreRefused)
{
    for (const std::string controller : {R"({"defaultClip": "Lost"})", R"({"clips": [{"next": "Lost"}]})",
                                         R"({"clips": [{"tracks": [{"object": "Lost"}]}]})"})
        EXPECT_THROW(Content::Spawn(R"({"components": {"Animator": {"controller": )" + controller + "}}}"),
                     ContentError);
}

} // namespace
} // namespace tapgrove

/*
 * Poses a two-bone arm through its animations and checks the result by the bounds of the one
 * sprite on the hand. Setting an animation replaces the current one, while queueing waits for it
 * to reach its end. The expected positions follow from the arm's authored numbers, where 100 make
 * one unit.
 */
#include "engine/animation/SkeletonRenderer.h"
#include "engine/content/Fields.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace tapgrove {
namespace {

using SkeletonTest = EngineTest;

SkeletonRenderer& SpawnSkeleton(const std::string& fields)
{
    return *Content::Spawn(R"({"components": {"SkeletonRenderer": {)" + fields + "}}}").Get<SkeletonRenderer>();
}

/// A hand that rests 2 units to the right of the shoulder.
const std::string Arm = R"("skeleton": {
    "bones": [{"name": "shoulder", "position": [100, 0]},
              {"name": "hand", "parent": "shoulder", "position": [200, 0], "sprite": "square"}],
    "animations": [
        {"name": "raise", "duration": 0.5, "tracks": [{"bone": "hand", "scaleX": [[0, 1], [0.5, 3]]},
                                                      {"bone": "shoulder", "rotation": [[0, 0], [0.5, 90]]}]},
        {"name": "reach", "duration": 1, "tracks": [{"bone": "hand", "x": {"linear": [[0, 0], [1, 400]]}}]}]})";

TEST_F(SkeletonTest, AnAnimationPosesTheBonesAndHoldsItsLastPose)
{
    SkeletonRenderer& arm = SpawnSkeleton(Arm);
    EXPECT_NEAR(Distance(arm.Bounds().Center(), {3, 0}), 0, 1e-4);
    arm.SetAnimation("raise", false);
    Wait(1.2);
    // The animation lasts 0.5 seconds and then holds. The shoulder at x 1 has turned by 90
    // degrees, so the hand 2 units out stands above it, and its width of 3 has become its height.
    EXPECT_NEAR(Distance(arm.Bounds().Center(), {1, 2}), 0, 1e-4);
    EXPECT_NEAR(Distance(arm.Bounds().Size(), {1, 3}), 0, 1e-4);

    // An unknown name is reported and changes nothing.
    arm.SetAnimation("wave", true);
    EXPECT_TRUE(TakeError("no animation \"wave\""));
    EXPECT_EQ(arm.CurrentAnimation(), "raise");
}

TEST_F(SkeletonTest, AQueuedAnimationFollowsWithoutAGap)
{
    SkeletonRenderer& arm = SpawnSkeleton(Arm);
    arm.SetAnimation("raise", false);
    arm.QueueAnimation("reach", true);
    Frames(29);
    EXPECT_EQ(arm.CurrentAnimation(), "raise");
    // 105 frames in all are 1.75 seconds, of which 1.25 belong to the looping animation. It is a
    // quarter through its second pass: 3 at rest plus 400 * 0.25 / 100 gives 4. The shoulder's
    // turn from before is gone.
    Frames(76);
    EXPECT_NEAR(arm.Bounds().Center().x, 4, 1e-3);

    // A queued animation waits for the current pass of a loop to end. From 0.25, 44 frames lead to
    // 0.98 and two more to 1.02.
    arm.QueueAnimation("raise", false);
    Frames(44);
    EXPECT_EQ(arm.CurrentAnimation(), "reach");
    Frames(2);
    EXPECT_EQ(arm.CurrentAnimation(), "raise");
}

TEST_F(SkeletonTest, InstancesIdleOutOfStep)
{
    const std::string idling = Arm + R"(, "startingAnimation": "reach")";
    // Both have the same data and no time has passed, so the difference comes from where in the
    // animation each one starts.
    EXPECT_NE(SpawnSkeleton(idling).Bounds(), SpawnSkeleton(idling).Bounds());
}

TEST_F(SkeletonTest, TheShippedSkeletonsLoadAndUnknownNamesDoNot)
{
    for (const std::string& name : Content::List("data/skeletons", ".json"))
        EXPECT_EQ(Content::Load<Skeleton>("skeletons/" + name)->animations.size(), 3u) << name;

    // In the second case the bone "lost" does exist, but after its child: a parent has to be
    // listed first. The error must name what could not be found.
    for (const std::string& fields :
         {Arm + R"(, "startingAnimation": "lost")",
          std::string(R"("skeleton": {"bones": [{"name": "a", "parent": "lost"}, {"name": "lost"}]})"),
          std::string(R"("skeleton": {"animations": [{"tracks": [{"bone": "lost"}]}]})")})
        EXPECT_THAT([&] { SpawnSkeleton(fields); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr("lost")));
}

} // namespace
} // namespace tapgrove

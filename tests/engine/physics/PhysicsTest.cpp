/*
 * Checks collision queries and the motion of bodies against positions worked out by hand.
 * Colliders are spawned and then probed with points and circles, mostly without a frame in
 * between, so the queries have to take in changes by themselves. The body tests do run frames, and
 * allow for about one frame of error where the exact moment matters.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace tapgrove {
namespace {

using PhysicsTest = EngineTest;

bool IsHit(Vec2 point)
{
    return !Physics::OverlapPoint(point).empty();
}

TEST_F(PhysicsTest, ShapesFollowTheirObjectsPose)
{
    struct Case {
        const char* object;
        Vec2 inside, outside;
    };
    // Each pair of points lies close to the shape's edge. The box turned by 45 degrees reaches 2
    // along its diagonal, and (1.4, 1.4) is 1.98 along it, while (1, -1) is 1.41 across it, where
    // the box reaches only 0.5. A capsule of size [1, 3] has its upper cap centred at (0, 1) with
    // radius 0.5, so (0.45, 1.45) is 0.64 away and falls outside the rounding.
    for (const Case& c : {
             Case{R"({"scale": [-2, 1], "components": {"CircleCollider": {"offset": [1, 0]}}})",
                  {-2, 0.95f},
                  {-1.2f, 0.8f}},
             Case{R"({"rotation": 45, "components": {"BoxCollider": {"size": [4, 1]}}})", {1.4f, 1.4f}, {1, -1}},
             Case{R"({"scale": [-1, 2], "components": {"BoxCollider": {"offset": [1, 0]}}})", {-1.4f, 0.9f}, {1, 0}},
             Case{R"({"components": {"CapsuleCollider": {"size": [1, 3]}}})", {0, 1.45f}, {0.45f, 1.45f}},
             Case{R"({"components": {"CapsuleCollider": {"size": [3, 1]}}})", {1, 0.45f}, {1.45f, 0.45f}},
         }) {
        SceneObject& object = Content::Spawn(c.object);
        EXPECT_TRUE(IsHit(c.inside)) << c.object;
        EXPECT_FALSE(IsHit(c.outside)) << c.object;
        // Otherwise this shape could be hit by the next case's points.
        object.Destroy();
    }
}

TEST_F(PhysicsTest, QueriesKeepToTheirMaskAndPointsGiveCreationOrder)
{
    std::vector<Collider*> made;
    for (int layer : {2, 1, 0, 1, 2}) {
        made.push_back(&SceneObject::Create("Box").Add<BoxCollider>());
        made.back()->Owner().SetLayer(layer);
    }
    // Enabling it again must not move it to the end of the results.
    made[0]->SetEnabled(false);
    made[0]->SetEnabled(true);
    EXPECT_EQ(Physics::OverlapPoint({0, 0}), made);
    // Bit 1 of the mask stands for layer 1, which the second and fourth boxes are on.
    EXPECT_EQ(Physics::OverlapPoint({0, 0}, {0b10}), (std::vector{made[1], made[3]}));
    // The corner is 0.5 away.
    EXPECT_EQ(Physics::OverlapCircle({0.8f, 0.9f}, 0.51f, {0b1}), made[2]);
    EXPECT_EQ(Physics::OverlapCircle({0.8f, 0.9f}, 0.49f), nullptr);
}

TEST_F(PhysicsTest, QueriesSeeWhatChangedEarlierInTheFrame)
{
    SceneObject& parent = SceneObject::Create("Parent");
    EXPECT_FALSE(IsHit({0, 0}));
    auto& circle = SceneObject::Create("Child", &parent).Add<CircleCollider>();
    EXPECT_TRUE(IsHit({0, 0}));
    parent.SetPosition({5, 0});
    EXPECT_TRUE(IsHit({5, 0}) && !IsHit({0, 0}));
    circle.SetOffset({1.5f, 0});
    // The centre is at 5 + 1.5 = 6.5, so the point is 0.4 from it.
    EXPECT_TRUE(IsHit({6.9f, 0}));
    circle.SetOffset({0, 0});
    // The child keeps its local position, not its place in the world, so it jumps from x = 5 to
    // the origin.
    circle.Owner().SetParent(nullptr);
    EXPECT_TRUE(IsHit({0, 0}));
    circle.Owner().SetActive(false);
    EXPECT_FALSE(IsHit({0, 0}));
    circle.Owner().SetActive(true);
    EXPECT_TRUE(IsHit({0, 0}));
    circle.Owner().Destroy();
    EXPECT_FALSE(IsHit({0, 0}));
}

TEST_F(PhysicsTest, CollapsedAndRunawayObjectsAreNotFoundAndHarmNothing)
{
    constexpr float Nan = std::numeric_limits<float>::quiet_NaN();
    SceneObject& object = Content::Spawn(R"({"scale": 0, "components": {"BoxCollider": {}, "CircleCollider": {}}})");
    EXPECT_EQ(Physics::OverlapCircle({0, 0}, 1), nullptr);
    object.SetLocalScale({1, 1});
    // A huge, an infinite and an undefined position must neither be found nor upset the simulation
    // once a body is pushed with the same values.
    for (const float x : {1e30f, std::numeric_limits<float>::infinity(), Nan}) {
        object.SetPosition({x, 0});
        EXPECT_FALSE(IsHit({x, 0}) || IsHit({0, 0})) << x;
        auto& body = object.Add<RigidBody>();
        body.AddImpulse({x, x});
        Frames(2);
        body.SetEnabled(false);
    }
    object.SetPosition({0, 0});
    // The queries must still work after those positions, even with a radius that is no number or
    // has no end.
    EXPECT_NE(Physics::OverlapCircle({0, 0}, Nan), nullptr);
    EXPECT_NE(Physics::OverlapCircle({900, 0}, std::numeric_limits<float>::infinity()), nullptr);
}

TEST_F(PhysicsTest, ALaunchedBodyFliesItsParabolaAndSpins)
{
    SceneObject& object = Content::Spawn(R"({"position": [1, 2], "components": {"RigidBody": {"gravityScale": 2}}})");
    object.Get<RigidBody>()->AddImpulse({3, 9.81f});
    object.Get<RigidBody>()->SetAngularVelocity(600);
    // About half a second at 60 frames a second. Doubled gravity is 19.62, so the height gained is
    // 9.81 * 0.5 - 9.81 * 0.25 = 9.81 / 4, while x gains 1.5 and the angle 300 degrees.
    Frames(31);
    EXPECT_NEAR(object.Position().x, 2.5f, 0.06);
    EXPECT_NEAR(object.Position().y, 2 + 9.81f / 4, 0.1);
    EXPECT_NEAR(object.Rotation(), 300, 11);
}

TEST_F(PhysicsTest, ABodyGlidesInSlowMotionWhateverTheStep)
{
    SceneObject& object = Content::Spawn(R"({"components": {"RigidBody": {"gravityScale": 0}}})");
    object.Get<RigidBody>()->SetVelocity({6, 0});
    Time::SetScale(0.1f);
    // At a tenth of the speed a frame covers 0.1 / 60 seconds of game time. The first step is
    // therefore due only every tenth frame, and the second in each frame. Either way the body must
    // move 6 * 0.1 / 60 = 0.01 per frame, without standing still between steps.
    for (const float step : {1.0f / 60, 0.1f / 60}) {
        Time::SetFixedDelta(step);
        Frames(12);
        for (int frame = 0; frame < 25; ++frame) {
            const float before = object.Position().x;
            Frames();
            EXPECT_NEAR(object.Position().x - before, 0.01f, 1e-4);
        }
    }
}

} // namespace
} // namespace tapgrove

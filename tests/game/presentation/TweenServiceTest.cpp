/*
 * Checks the tweens for hits, walking, spawning, fades, sliders, flying coins and critical deaths.
 * Most tests start a tween, interrupt or repeat it, and then demand the exact resting value,
 * because a tween that takes a half-moved state as its start would leave the object displaced for
 * good. The coin tests count arrivals through an event, and the death test follows a body until it
 * is removed.
 */
#include "game/presentation/tweening/TweenService.h"

#include "engine/content/Content.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "game/units/humans/HumanBase.h"
#include "support/EngineTest.h"

namespace tapgrove {
namespace {

class TweenServiceTest : public EngineTest {
protected:
    TweenService& service = *Content::Spawn(R"([
        {"components": {"TweenService": {"coinFxContainer": "Canvas", "coinFxTarget": "Counter", "coinFxTemplate": "fx/FlyingCoin",
            "weaponLeanConfigs": [{"shakeDuration": 0.5}]}}},
        {"components": {"Camera": {}}},
        {"name": "Canvas", "components": {"Canvas": {}}, "children": [{"name": "Counter", "position": [-800, 400]}]}])")
                                 .Get<TweenService>();
    SceneObject& target = Content::Spawn(R"({"position": [2, 1]})");
};

TEST_F(TweenServiceTest, ALeanFollowsTheImpactAndReturns)
{
    struct Case {
        Vec2 impact;
        float rotation;
        Vec2 position;
    };
    // No impact counts as a full one to the right: -12 degrees and 0.12 along x. Half an impact to
    // the left gives half of both with the signs turned. An impact of 3 is cut to 1, and as it has
    // no x it moves the target without turning it.
    for (const Case& c :
         {Case{{0, 0}, -12, {2.12f, 1}}, Case{{-0.5f, 0}, 6, {1.94f, 1}}, Case{{0, 3}, 0, {2, 1.12f}}}) {
        ASSERT_TRUE(service.TryPlayRichHandShake(&target, c.impact));
        Frames(10);
        EXPECT_NEAR(target.LocalRotation(), c.rotation, 0.2f);
        EXPECT_LT(Distance(target.Position(), c.position), 0.005f);
        Wait(0.3);
        EXPECT_EQ(target.LocalRotation(), 0);
        EXPECT_EQ(target.Position(), Vec2(2, 1));
    }
}

TEST_F(TweenServiceTest, RapidHitsLeaveTheTargetWhereItStood)
{
    // From inside the lean to after it, while the longer shake still runs.
    for (int gap = 1; gap < 30; ++gap) {
        // Lean and shake move the same target at once, and each round may cut into the last one.
        // If either took the current position for the resting one, the error would grow over the
        // rounds and show in the exact comparison below.
        service.TryPlayRichHandShake(&target, {1, 0.3f});
        service.Shake(&target);
        Frames(gap);
    }
    Wait(1);
    EXPECT_EQ(target.Position(), Vec2(2, 1));
    EXPECT_EQ(target.LocalRotation(), 0);
}

TEST_F(TweenServiceTest, TheSwayReportsEachSwingUntilAnAngleOfZeroStopsIt)
{
    int swings = 0;
    const Tween sway = service.StartHumanWalkSway(&target, {&target, [&] { ++swings; }});
    Wait(0.3);
    EXPECT_NEAR(target.LocalRotation(), 8, 0.01f);
    Wait(2.2);
    EXPECT_EQ(swings, 2);
    // A zero angle starts nothing, so an empty tween is returned, and the sway already running on
    // the target ends as well.
    EXPECT_FALSE(TweenService::StartHumanWalkSway(&target, 1, 0, -1, Ease::Linear, {}));
    EXPECT_FALSE(sway);
}

TEST_F(TweenServiceTest, AnInterruptedPopLeavesTheFullSize)
{
    // The negative x stands for a mirrored object; stopping early must restore the sign along with
    // the size.
    service.PlaySpawnPop(&target, {-2, 2});
    EXPECT_EQ(target.LocalScale(), Vec2(0));
    Frames(3);
    TweenService::StopSpawnPop(&target);
    EXPECT_EQ(target.LocalScale(), Vec2(-2, 2));
}

TEST_F(TweenServiceTest, ANewFadeOrSlideTakesOverFromALongerOne)
{
    auto& group = target.Add<CanvasGroup>();
    auto& slider = target.Add<Slider>();
    slider.SetValue(0);
    TweenService::FadeCanvasGroup(&group, 0, 2, Ease::Linear);
    TweenService::AnimateSliderValue(&slider, 1, 0, 2, Ease::Linear);

    // Had the first pair kept running, it would end at alpha 0 and slider value 1 after two
    // seconds and overwrite these values.
    TweenService::FadeCanvasGroup(&group, 0.5f, 0.1f, Ease::Linear);
    TweenService::AnimateSliderValue(&slider, 0.25f, 0.5f, 0, Ease::Linear);
    Wait(0.4);
    // The new slider animation is still in its delay of 0.5 seconds. A value of 0 shows that the
    // old one stopped at once; it would have reached 0.4 / 2 = 0.2 by now.
    EXPECT_EQ(slider.Value(), 0);
    Wait(2);
    EXPECT_EQ(group.Alpha(), 0.5f);
    EXPECT_EQ(slider.Value(), 0.25f);
}

TEST_F(TweenServiceTest, EachCoinArrivesOnceAndItsIconIsUsedAgain)
{
    int arrived = 0;
    service.CoinCollectArrived.Add(&target, [&] { ++arrived; });
    for (const int coins : {37, 5}) {
        ASSERT_TRUE(service.PlayCoinCollectFx(Vec2{0}, coins));
        Wait(1.3);
        // Reads the count and sets it back to 0 for the next round.
        EXPECT_EQ(std::exchange(arrived, 0), coins);
    }
    // The counter and 37 icons: the round of 5 took its icons from the first 37 and added none.
    EXPECT_EQ(Scene::FindObject("Canvas")->Children().size(), 1u + 37);

    service.PlayCoinCollectFx(Vec2{0}, 3);
    service.StopAllCoinFxSequences();
    Wait(1.3);
    EXPECT_EQ(arrived, 0);
    // Stopping only keeps the coins from arriving; it takes this call to remove the icons from the
    // scene.
    service.ReleaseAllCoinFx();
    EXPECT_FALSE(Scene::FindObject("FlyingCoin"));

    service.SetCoinFxTarget(nullptr);
    // Both calls are made, as the first returns false, but the warning may appear just once.
    EXPECT_FALSE(service.PlayCoinCollectFx(Vec2{0}, 1) || service.PlayCoinCollectFx(Vec2{0}, 1));
    EXPECT_EQ(CountLogged("Coin FX references are not fully assigned"), 1);
}

TEST_F(TweenServiceTest, ACriticalKillFliesByTheSideItWasHitOnAndIsRemovedOffScreen)
{
    const Ref<HumanBase> human =
        Content::Spawn(R"({"components": {"HumanBase": {}, "CircleCollider": {}}})").Get<HumanBase>();
    EXPECT_FALSE(service.TryPlayHumanDeathPhysics(human, 1, true, HumanDeathPhysicsSettings{.enabled = false}));

    // Ranges with equal ends leave nothing to chance. An angle of 180 degrees with force 9 gives a
    // velocity of (-9, 0).
    const CriticalDeathPhysicsOverrides critical{.rightAngleRangeDegrees = {180, 180}, .forceRange = {9, 9}};
    // The second launch also reports true but must not add to the first, which would give -18.
    for (int launches = 0; launches < 2; ++launches)
        EXPECT_TRUE(service.TryPlayHumanDeathPhysics(human, 1, true, {}, critical));
    EXPECT_LT(Distance(human->Owner().Get<RigidBody>()->Velocity(), {-9, 0}), 0.001f);
    // With its collider off, the flying body can no longer be touched.
    EXPECT_FALSE(human->Owner().Get<Collider>()->IsEnabled());
    Wait(0.5);
    EXPECT_TRUE(human);
    Wait(0.5);
    EXPECT_FALSE(human);
}

} // namespace
} // namespace tapgrove

/*
 * Checks the short-lived effects: damage numbers, particle effects that remove themselves, the
 * ambient effect and the camera shake. The tests let game time pass and look at the scene just
 * before and just after the moment when something should change. A Ref turns false once its object
 * is destroyed, which is how removal is told from mere deactivation.
 */
#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/presentation/effects/AmbientVfxController.h"
#include "game/presentation/effects/DamageNumber.h"
#include "game/presentation/effects/DamageNumberManager.h"
#include "game/presentation/effects/VfxAutoDestroy.h"
#include "game/presentation/effects/WeaponHitCameraShake.h"
#include "support/EngineTest.h"

namespace tapgrove {
namespace {

class EffectsTest : public EngineTest {
protected:
    // Stands at the origin and doubles as the target of the damage numbers.
    const Camera& camera = SceneObject::Create("Camera").Add<Camera>();
};

TEST_F(EffectsTest, ADamageNumberJumpsFromItsTargetHoldsInAPauseAndIsUsedAgain)
{
    auto& numbers = *Content::Spawn(R"({"components": {"DamageNumberManager": {"numberTemplate": "fx/DamageNumber"}}})")
                         .Get<DamageNumberManager>();
    numbers.ShowHumanDamage(-4, &camera.Owner());
    const SceneObject& number = Scene::Find<DamageNumber>()->Owner();
    // Negative damage is shown as 0.
    EXPECT_EQ(number.Get<Text>()->GetText(), "0");
    EXPECT_LT(Distance(number.Position(), {960, 680}), 0.01f);

    Wait(0.3);
    // A copy, since the position is compared with itself after the pause.
    const Vec2 risen = number.Position();
    EXPECT_GT(risen.y, 715);
    Time::SetScale(0);
    Wait(2);
    EXPECT_EQ(number.Position(), risen);

    Time::SetScale(1);
    Wait(1);
    // The number is switched off but not destroyed. The reference therefore stays valid, and the
    // next number, though of the other kind, must show up in the same object.
    EXPECT_FALSE(number.IsActive());
    numbers.ShowResourceDamage(12, &camera.Owner());
    EXPECT_TRUE(number.IsActive());
    EXPECT_EQ(number.Get<Text>()->GetText(), "12");
}

TEST_F(EffectsTest, AnEffectGoesAfterItsLongestParticleUnlessItOnlyLoops)
{
    // The last particle dies at 0.2 delay + 1.5 burst + 0.5 longest lifetime = 2.2 seconds, and
    // the extra second makes 3.2. The checks at 3.15 and 3.25 enclose that. The 0.5 passed to
    // Attach neither replaces the component's own 1 nor adds to it.
    const Ref<SceneObject> burst =
        Content::Spawn(R"({"components": {"VfxAutoDestroy": {"extraLifetime": 1}}, "children": [
        {"components": {"ParticleSystem": {"startDelay": 0.2, "bursts": [{"time": 1.5}], "lifetime": [0.1, 0.5]}}}]})");
    const Ref<SceneObject> loop = Content::Spawn(R"({"components": {"ParticleSystem": {"loop": true}}})");
    VfxAutoDestroy::Attach(burst, 0.5f);
    VfxAutoDestroy::Attach(loop);
    Wait(3.15);
    EXPECT_TRUE(burst);
    Wait(0.1);
    EXPECT_FALSE(burst);
    EXPECT_TRUE(loop);
}

TEST_F(EffectsTest, RefreshingTheAmbientEffectLeavesOne)
{
    SceneObject& host = Content::Spawn(
        R"({"components": {"AmbientVfxController": {"ambientVfxTemplate": "fx/MeadowBreeze", "localPosition": [1, 2]}}})");
    Frames();
    const Ref<SceneObject> first = host.Children().at(0);
    // Both calls fall in one frame, while the old effect may still be on its way out. Ensure must
    // accept the new one and not add another.
    AmbientVfxController::Instance()->RefreshAmbientVfx();
    AmbientVfxController::Instance()->EnsureAmbientVfx();
    Frames();
    EXPECT_FALSE(first);
    ASSERT_EQ(host.Children().size(), 1u);
    EXPECT_EQ(host.Children()[0]->Position(), Vec2(1, 2));
}

TEST_F(EffectsTest, ASecondHitStartsTheCameraShakeOver)
{
    SceneObject::Create("Shake").Add<WeaponHitCameraShake>();
    // The second check comes 0.5 seconds after the first hit. The last one shows that a shake is
    // over 0.4 seconds after its hit, so an offset at 0.5 can only come from a restart.
    for (int hits = 0; hits < 2; ++hits) {
        WeaponHitCameraShake::TriggerShake();
        Wait(0.25);
        EXPECT_NE(camera.shakeOffset, Vec2(0));
    }
    Wait(0.15);
    EXPECT_EQ(camera.shakeOffset, Vec2(0));
}

} // namespace
} // namespace tapgrove

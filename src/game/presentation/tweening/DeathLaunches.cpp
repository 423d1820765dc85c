/*
 * Turns a killed human into a spinning rigid body and keeps a record of it until it is gone.
 * Launch switches off what would disturb the flight, sets the body moving and stores a start time;
 * Cull later destroys the humans whose flight is over and drops their records. Launch adds a
 * record on each call, so callers ask Contains first.
 */
#include "game/presentation/tweening/DeathLaunches.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/units/humans/HumanBase.h"
#include "game/units/overlays/HumanHealthUIProvider.h"

#include <algorithm>

namespace tapgrove {
namespace {

// A negative sign picks the left range and a positive one the right. A sign near zero has no side
// and takes the general range.
Vec2 AngleRange(const HumanDeathPhysicsSettings& settings, float hitSideSign)
{
    if (!settings.useDirectionalAngleRanges || Approximately(hitSideSign, 0))
        return settings.angleRangeDegrees;
    return hitSideSign < 0 ? settings.leftAngleRangeDegrees : settings.rightAngleRangeDegrees;
}

} // namespace

bool DeathLaunches::Contains(const HumanBase& human) const
{
    return std::any_of(activeHumanDeathPhysics.begin(), activeHumanDeathPhysics.end(),
                       [&](const HumanDeathPhysicsInstance& launch) { return launch.human.Get() == &human; });
}

void DeathLaunches::Launch(HumanBase& human, float hitSideSign, const HumanDeathPhysicsSettings& settings)
{
    SceneObject& object = human.Owner();
    for (Collider* collider : object.GetAllInChildren<Collider>())
        collider->SetEnabled(false);
    for (Animator* animator : object.GetAllInChildren<Animator>())
        animator->SetEnabled(false);
    if (auto* healthBar = object.Get<HumanHealthUIProvider>(); healthBar && settings.disableHealthUI)
        healthBar->SetEnabled(false);

    // The body may have existed before, so its old velocity is cleared; otherwise it would add to
    // the impulse.
    RigidBody& body = object.GetOrAdd<RigidBody>();
    body.SetEnabled(true);
    body.SetGravityScale(settings.gravityScale);
    body.SetVelocity({0, 0});
    const Vec2 direction = Direction(DrawEffectRange(AngleRange(settings, hitSideSign)));
    body.AddImpulse(direction * std::max(0.0f, DrawEffectRange(settings.forceRange)));
    const float spin = std::max(0.0f, DrawEffectRange(settings.spinSpeedRange));
    // The range holds magnitudes only, and an even draw picks the sense: 200 becomes -200 or 200.
    body.SetAngularVelocity(Random::Effects().Value() < 0.5f ? -spin : spin);

    activeHumanDeathPhysics.push_back({human, settings, Time::UnscaledNow()});
}

void DeathLaunches::Cull()
{
    std::erase_if(activeHumanDeathPhysics, [](const HumanDeathPhysicsInstance& launch) {
        if (launch.human && IsOver(launch))
            launch.human->Owner().Destroy();
        return !launch.human || launch.human->IsDoomed();
    });
}

bool DeathLaunches::IsOver(const HumanDeathPhysicsInstance& launch)
{
    const HumanDeathPhysicsSettings& settings = launch.settings;
    if (settings.maxLifetime > 0 && Time::UnscaledNow() - launch.startTime >= settings.maxLifetime)
        return true;
    const Camera* camera = Camera::Main();
    // Padding of 0.1 accepts viewport positions from -0.1 to 1.1 on both axes. Without a main
    // camera the flight counts as over.
    const Rect widenedViewport{Vec2{-settings.offscreenPadding}, Vec2{1 + settings.offscreenPadding}};
    return !camera || !widenedViewport.Contains(camera->WorldToViewport(launch.human->Owner().Position()));
}

} // namespace tapgrove

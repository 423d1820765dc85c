/*
 * Runs the rigid bodies in a Box2D world at a fixed step and writes a blended pose to their
 * objects each frame. Add and Remove tie a Box2D body's life to its component's time in the list.
 */
#include "engine/physics/Simulation.h"

#include "engine/physics/Box2DMath.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

#include <box2d/b2_body.h>

#include <algorithm>

namespace tapgrove {
namespace {

/// Beyond this the bodies fall behind the clock rather than hold up the frame.
constexpr float MostStepsInAFrame = 64;

} // namespace

Simulation::Simulation() : world({0, -Physics::Gravity})
{
    // Box2D would otherwise put a slowly drifting body to sleep and stop it.
    world.SetAllowSleeping(false);
}

void Simulation::Add(RigidBody& body)
{
    const Vec2 position = body.Owner().Position();
    const float rotation = body.Owner().Rotation();
    // Such a component stays without a Box2D body, so its setters have no effect and Remove finds
    // nothing to destroy.
    if (!IsWithinPhysicsLimit(position) || !IsWithinPhysicsLimit(Vec2(rotation)))
        return;

    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = ToBox2D(position);
    definition.angle = Radians(rotation);
    definition.gravityScale = body.gravityScale;
    body.body = world.CreateBody(&definition);
    // Without fixtures it would have no mass, and ignore impulses.
    const b2MassData unitMass{1, {0, 0}, 1};
    body.body->SetMassData(&unitMass);
    body.previousPosition = position;
    body.previousRotation = rotation;
    bodies.push_back(&body);
}

void Simulation::Remove(RigidBody& body)
{
    if (std::erase(bodies, &body) > 0)
        world.DestroyBody(std::exchange(body.body, nullptr));
}

void Simulation::Advance(float seconds, float step)
{
    if (bodies.empty())
        return;
    // With a step of 0.02, a frame of 0.05 seconds is 2.5 steps: two are taken and 0.5 is carried
    // over.
    for (backlog = std::min(backlog + seconds / step, MostStepsInAFrame); backlog >= 1; --backlog) {
        for (RigidBody* each : bodies) {
            each->previousPosition = FromBox2D(each->body->GetPosition());
            each->previousRotation = Degrees(each->body->GetAngle());
        }
        world.Step(step, 1, 1);
    }
    for (RigidBody* each : bodies) {
        // The remaining fraction blends the last two poses, so 0.5 shows the midpoint. Box2D's
        // angle counts on past a full turn, so the rotation does not spin back there.
        each->Owner().SetPosition(Lerp(each->previousPosition, FromBox2D(each->body->GetPosition()), backlog));
        each->Owner().SetRotation(Lerp(each->previousRotation, Degrees(each->body->GetAngle()), backlog));
    }
}

} // namespace tapgrove

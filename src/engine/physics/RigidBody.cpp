/*
 * Passes a component's motion settings on to its Box2D body, which Simulation creates and destroys
 * as the component is enabled and disabled. Values beyond PhysicsLimit are dropped, leaving the
 * old ones in force.
 */
#include "engine/physics/RigidBody.h"

#include "engine/content/Fields.h"
#include "engine/physics/Box2DMath.h"
#include "engine/physics/Simulation.h"

#include <box2d/b2_body.h>

namespace tapgrove {

void RigidBody::Describe(Fields<RigidBody>& fields)
{
    fields.Add("gravityScale", &RigidBody::gravityScale).Range(-PhysicsLimit, PhysicsLimit);
}

void RigidBody::OnEnable()
{
    AppLocal<Simulation>().Add(*this);
}

void RigidBody::OnDisable()
{
    AppLocal<Simulation>().Remove(*this);
}

void RigidBody::SetGravityScale(float value)
{
    if (!IsWithinPhysicsLimit(Vec2(value)))
        return;
    gravityScale = value;
    // Without a body the value is still kept, and Simulation::Add hands it to the next one.
    if (body)
        body->SetGravityScale(value);
}

Vec2 RigidBody::Velocity() const
{
    return body ? FromBox2D(body->GetLinearVelocity()) : Vec2(0);
}

void RigidBody::SetVelocity(Vec2 velocity)
{
    if (body && IsWithinPhysicsLimit(velocity))
        body->SetLinearVelocity(ToBox2D(velocity));
}

void RigidBody::SetAngularVelocity(float degreesPerSecond)
{
    if (body && IsWithinPhysicsLimit(Vec2(degreesPerSecond)))
        body->SetAngularVelocity(Radians(degreesPerSecond));
}

void RigidBody::AddImpulse(Vec2 impulse)
{
    // With a mass of 1, an impulse of (0, 5) adds 5 to the upward velocity; acting at the centre,
    // it causes no spin.
    if (body && IsWithinPhysicsLimit(impulse))
        body->ApplyLinearImpulseToCenter(ToBox2D(impulse), true);
}

} // namespace tapgrove

#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class b2Body;

namespace tapgrove {

/// Lets its object fly and spin freely under gravity, with a mass of 1; it bumps into nothing. It starts at rest where
/// the object stands when it is enabled, and until it is disabled it alone decides the object's position and rotation.
class RigidBody final : public Component {
public:
    static void Describe(Fields<RigidBody>& fields);

    void OnEnable() override;
    void OnDisable() override;

    void SetGravityScale(float value);

    // These do nothing, and read as zero, unless the body is active and enabled.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Counter-clockwise.
    void SetAngularVelocity(float degreesPerSecond);
    void AddImpulse(Vec2 impulse);

private:
    friend class Simulation;

    float gravityScale = 1;
    b2Body* body = nullptr;
    /// The pose before the last step; what is shown lies between it and the body's.
    Vec2 previousPosition{0};
    float previousRotation = 0;
};

} // namespace tapgrove

#pragma once

#include "engine/physics/RigidBody.h"

#include <box2d/b2_world.h>

#include <vector>

namespace tapgrove {

/// Moves the enabled rigid bodies in fixed steps, and shows them between two steps so that they glide at any frame
/// rate and time scale.
class Simulation {
public:
    Simulation();

    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void Advance(float seconds, float step);

private:
    b2World world;
    std::vector<RigidBody*> bodies;
    /// The time that has not been stepped yet, in steps, so that nothing jumps when the step's length changes.
    float backlog = 0;
};

} // namespace tapgrove

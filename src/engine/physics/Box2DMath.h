#pragma once

#include "engine/core/Math.h"

#include <box2d/b2_math.h>

#include <cmath>

namespace tapgrove {

/// Box2D is given no number beyond this, for it asserts that all it computes stays finite.
constexpr float PhysicsLimit = 1e6f;

/// False for not-a-number too.
inline bool IsWithinPhysicsLimit(Vec2 vector)
{
    return std::abs(vector.x) <= PhysicsLimit && std::abs(vector.y) <= PhysicsLimit;
}

inline b2Vec2 ToBox2D(Vec2 vector)
{
    return {vector.x, vector.y};
}

inline Vec2 FromBox2D(b2Vec2 vector)
{
    return {vector.x, vector.y};
}

} // namespace tapgrove

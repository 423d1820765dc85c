#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/LayerMask.h"

#include <vector>

/// Overlap queries and the physics step, in world units. A query sees every collider as it is at that moment, and
/// leaves out those that are doomed or have no area.
namespace tapgrove::Physics {

constexpr float Gravity = 9.81f;

/// Every collider that holds the point, in creation order.
std::vector<Collider*> OverlapPoint(Vec2 point, LayerMask mask = {});
/// One of the colliders that touch the circle; null when the place is free.
Collider* OverlapCircle(Vec2 center, float radius, LayerMask mask = {});

/// For the engine, once a frame: takes as many fixed steps as are due.
void Step();

} // namespace tapgrove::Physics

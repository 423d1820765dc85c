/*
 * Answers overlap queries from the app's ColliderIndex and drives its Simulation with the frame's
 * time.
 */
#include "engine/physics/Physics.h"

#include "engine/core/AppLocal.h"
#include "engine/core/Time.h"
#include "engine/physics/ColliderIndex.h"
#include "engine/physics/Simulation.h"

#include <algorithm>

namespace tapgrove::Physics {

std::vector<Collider*> OverlapPoint(Vec2 point, LayerMask mask)
{
    std::vector<Collider*> all;
    // A point is a circle of radius 0. The tree yields its hits in no useful order, so they are
    // sorted by id afterwards.
    AppLocal<ColliderIndex>().Find(point, 0, mask, &all);
    std::sort(all.begin(), all.end(), [](const Collider* a, const Collider* b) { return a->Id() < b->Id(); });
    return all;
}

Collider* OverlapCircle(Vec2 center, float radius, LayerMask mask)
{
    return AppLocal<ColliderIndex>().Find(center, radius, mask);
}

void Step()
{
    AppLocal<Simulation>().Advance(Time::Delta(), Time::FixedDelta());
}

} // namespace tapgrove::Physics

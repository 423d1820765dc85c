/*
 * Finds colliders near a point in two stages: a Box2D tree of bounding boxes proposes candidates,
 * and Touches then tests their exact shapes. Each entry's slot is kept in its collider, and its
 * proxy leads from the tree back to that collider. Changes only mark entries as stale, and Find
 * calls CatchUp before it searches, so the tree matches the objects by then.
 */
#include "engine/physics/ColliderIndex.h"

#include "engine/physics/Box2DMath.h"
#include "engine/scene/SceneObject.h"

#include <box2d/b2_distance.h>

#include <algorithm>

namespace tapgrove {
namespace {

b2AABB BoxOf(const Rect& rect)
{
    return {ToBox2D(rect.min), ToBox2D(rect.max)};
}

bool CanBeFound(const Collider::Shape& shape)
{
    const bool hasArea = shape.radius > 0 || shape.count > 2;
    return hasArea && shape.radius <= PhysicsLimit &&
           std::all_of(shape.points.begin(), shape.points.end(), IsWithinPhysicsLimit);
}

bool Touches(const Collider::Shape& shape, Vec2 center, float radius)
{
    // The distance is found by iteration, and is not always exactly 0 inside a shape.
    constexpr float Tolerance = 1e-5f;
    // The core shapes are compared without their radii, which are added here: radius 1 against a
    // shape of radius 0.5 touches up to a distance of 1.5, plus the tolerance.
    const float reach = radius + shape.radius + Tolerance;
    if (shape.count == 1)
        return LengthSquared(shape.points[0] - center) <= reach * reach;

    std::array<b2Vec2, 4> points;
    std::transform(shape.points.begin(), shape.points.end(), points.begin(),
                   [center](Vec2 point) { return ToBox2D(point - center); });
    const b2Vec2 origin(0, 0);
    b2DistanceInput input;
    // The proxies keep pointers to these points, so both must outlive the call to b2Distance.
    input.proxyA.Set(points.data(), shape.count, 0);
    input.proxyB.Set(&origin, 1, 0);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = false;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance <= reach;
}

} // namespace

struct ColliderIndex::Search {
    /// Box2D's name for the visit; it goes on while this gives true.
    bool QueryCallback(int proxy)
    {
        // The tree's boxes are larger than the shapes, so a candidate may still fail Touches. Its
        // slot is set, because only indexed colliders have proxies.
        auto* collider = static_cast<Collider*>(index.tree.GetUserData(proxy));
        if (!mask.Contains(collider->Owner().Layer()) || collider->IsDoomed() ||
            !Touches(index.entries[*collider->slot].shape, center, radius))
            return true;
        if (!first)
            first = collider;
        if (all)
            all->push_back(collider);
        return all != nullptr;
    }

    const ColliderIndex& index;
    Vec2 center;
    float radius;
    LayerMask mask;
    std::vector<Collider*>* all;
    Collider* first = nullptr;
};

void ColliderIndex::Add(Collider& collider)
{
    collider.slot = entries.size();
    entries.push_back({&collider});
    // The new entry has no matrix, but CatchUp would not look at it if no transform had changed
    // since the last search.
    caughtUpAt.reset();
}

void ColliderIndex::Remove(Collider& collider)
{
    Entry& entry = entries[collider.slot.value()];
    // The last entry fills the gap: removing A from A, B, C leaves C, B. The proxy has to go
    // before its number is overwritten, and the slot is reset last because the removed entry may
    // itself be the last one.
    DropProxy(entry);
    entry = entries.back();
    entry.collider->slot = collider.slot;
    entries.pop_back();
    collider.slot.reset();
}

void ColliderIndex::Reshape(Collider& collider)
{
    if (!collider.slot)
        return;
    // The object's matrix may be unchanged, so it is forgotten to make CatchUp place the entry
    // again.
    entries[*collider.slot].matrix.reset();
    caughtUpAt.reset();
}

Collider* ColliderIndex::Find(Vec2 center, float radius, LayerMask mask, std::vector<Collider*>* all)
{
    if (!IsWithinPhysicsLimit(center))
        return nullptr;
    CatchUp();
    // A negative or not-a-number radius counts as 0. The cap loses nothing: two points within the
    // limit are at most about 2.83 times the limit apart.
    Search search{*this, center, radius > 0 ? std::min(radius, 4 * PhysicsLimit) : 0, mask, all};
    tree.Query(&search, BoxOf(Rect::Around(center, Vec2(2 * search.radius))));
    return search.first;
}

void ColliderIndex::CatchUp()
{
    if (std::exchange(caughtUpAt, Transform::ChangeStamp()) == Transform::ChangeStamp())
        return;
    for (Entry& entry : entries) {
        const Affine& matrix = entry.collider->Owner().Matrix();
        if (entry.matrix != matrix) {
            entry.matrix = matrix;
            Place(entry);
        }
    }
}

void ColliderIndex::Place(Entry& entry)
{
    entry.shape = entry.collider->WorldShape();
    if (!CanBeFound(entry.shape))
        DropProxy(entry);
    else if (entry.proxy == b2_nullNode)
        entry.proxy = tree.CreateProxy(BoxOf(entry.shape.Bounds()), entry.collider);
    else
        tree.MoveProxy(entry.proxy, BoxOf(entry.shape.Bounds()), b2Vec2(0, 0));
}

void ColliderIndex::DropProxy(Entry& entry)
{
    if (entry.proxy != b2_nullNode)
        tree.DestroyProxy(std::exchange(entry.proxy, b2_nullNode));
}

} // namespace tapgrove

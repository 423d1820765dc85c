/*
 * Turns colliders into world-space shapes and keeps the app's ColliderIndex informed of them.
 * Enabling, disabling and reshaping go to the index, which asks for WorldShape when it needs the
 * shape. WorldShape applies the offset, and each subclass's ShapeUnder only has to lay its form
 * round the mapped origin.
 */
#include "engine/physics/Collider.h"

#include "engine/content/Fields.h"
#include "engine/physics/ColliderIndex.h"

#include <algorithm>

namespace tapgrove {

Rect Collider::Shape::Bounds() const
{
    // Points (0, 0) and (3, 0) with radius 1 give a box from (-1, -1) to (4, 1).
    Rect bounds = Rect::Around(points[0], Vec2(2 * radius));
    for (int i = 1; i < count; ++i)
        bounds = bounds.Joined(Rect::Around(points[static_cast<std::size_t>(i)], Vec2(2 * radius)));
    return bounds;
}

void Collider::Describe(Fields<Collider>& fields)
{
    fields.Add("offset", &Collider::offset);
}

void Collider::OnEnable()
{
    AppLocal<ColliderIndex>().Add(*this);
}

void Collider::OnDisable()
{
    AppLocal<ColliderIndex>().Remove(*this);
}

void Collider::NotifyReshaped()
{
    AppLocal<ColliderIndex>().Reshape(*this);
}

Collider::Shape Collider::WorldShape() const
{
    Affine toWorld = Owner().Matrix();
    // The offset goes through the full matrix, so it turns and scales with the object.
    toWorld.origin = toWorld.Point(offset);
    return ShapeUnder(toWorld);
}

void CircleCollider::Describe(Fields<CircleCollider>& fields)
{
    fields.Include<Collider>();
    fields.Add("radius", &CircleCollider::radius).Min(0);
}

Collider::Shape CircleCollider::ShapeUnder(const Affine& toWorld) const
{
    return {{toWorld.origin}, 1, radius * std::max(Length(toWorld.xAxis), Length(toWorld.yAxis))};
}

void BoxCollider::Describe(Fields<BoxCollider>& fields)
{
    fields.Include<Collider>();
    fields.Add("size", &BoxCollider::size).Min(0);
}

Collider::Shape BoxCollider::ShapeUnder(const Affine& toWorld) const
{
    const Vec2 center = toWorld.origin;
    const Vec2 right = toWorld.xAxis * (size.x / 2);
    const Vec2 up = toWorld.yAxis * (size.y / 2);
    // Parallel or zero half-sides enclose no area; a lone point with radius 0 is what the index
    // leaves out.
    if (right.x * up.y == right.y * up.x)
        return {{center}, 1, 0};
    return {{center - right - up, center + right - up, center + right + up, center - right + up}, 4, 0};
}

Collider::Shape CapsuleCollider::ShapeUnder(const Affine& toWorld) const
{
    Vec2 along = toWorld.yAxis * (Size().y / 2);
    Vec2 across = toWorld.xAxis * (Size().x / 2);
    if (LengthSquared(along) < LengthSquared(across))
        std::swap(along, across);
    const float radius = Length(across);
    // The caps' centres lie one radius inside the ends: a size of 1 by 3, unscaled, has radius 0.5
    // and centres 1 above and below the middle.
    const Vec2 toCap = along - Normalized(along) * radius;
    return {{toWorld.origin - toCap, toWorld.origin + toCap}, 2, radius};
}

} // namespace tapgrove

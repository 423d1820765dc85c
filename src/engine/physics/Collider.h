#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <array>
#include <optional>

namespace tapgrove {

/// An area that the queries in `Physics.h` find while it is active and enabled. It follows its object's position,
/// rotation and scale, and is on its object's layer.
class Collider : public Component {
public:
    /// All that lies within `radius` of the convex hull of the first `count` points.
    struct Shape {
        std::array<Vec2, 4> points{};
        int count = 0;
        float radius = 0;

        Rect Bounds() const;
    };

    static void Describe(Fields<Collider>& fields);

    void OnEnable() override;
    void OnDisable() override;

    /// The centre, in the object's own space.
    void SetOffset(Vec2 value) { Reshape(offset, value); }

    /// In world space.
    Rect Bounds() const { return WorldShape().Bounds(); }
    Shape WorldShape() const;

protected:
    /// The shape round the origin, mapped by `toWorld`.
    virtual Shape ShapeUnder(const Affine& toWorld) const = 0;

    template <class T>
    void Reshape(T& field, T value)
    {
        if (std::exchange(field, value) != value)
            NotifyReshaped();
    }

private:
    friend class ColliderIndex;

    void NotifyReshaped();

    Vec2 offset{0};
    /// Its place in the index, while it is enabled.
    std::optional<std::size_t> slot;
};

/// Stays round: under an uneven scale it takes the larger one.
class CircleCollider final : public Collider {
public:
    static void Describe(Fields<CircleCollider>& fields);

private:
    Shape ShapeUnder(const Affine& toWorld) const override;

    float radius = 0.5f;
};

class BoxCollider : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    Vec2 Size() const { return size; }
    void SetSize(Vec2 value) { Reshape(size, value); }

private:
    Shape ShapeUnder(const Affine& toWorld) const override;

    Vec2 size{1};
};

/// A box whose two shorter sides are rounded off.
class CapsuleCollider final : public BoxCollider {
    Shape ShapeUnder(const Affine& toWorld) const override;
};

} // namespace tapgrove

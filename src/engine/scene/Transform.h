#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace tapgrove {

class SceneObject;

/// Where a rectangle sits in its parent's. The anchors and the pivot are fractions, from the bottom left.
struct Anchoring {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    /// Added to the size that the anchors span; with both anchors in one place it is the size.
    Vec2 sizeDelta{0};

    bool operator==(const Anchoring&) const = default;
};

/// The geometry of a `SceneObject`: its place in the tree, its pose and its rectangle. y points up and angles are
/// degrees, counter-clockwise. Under a canvas, world space is the screen, in pixels from the bottom left; elsewhere
/// it is in world units, and the rectangle has no size.
class Transform {
public:
    SceneObject* Parent() const { return parent; }
    /// In drawing order. Copy the list before a loop that re-parents or creates children.
    const std::vector<SceneObject*>& Children() const { return children; }

    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    /// The pivot's offset from the parent's pivot.
    Vec2 LocalPosition() const { return AnchorPoint() + anchoredPosition; }
    void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
    Vec2 Position() const { return Matrix().origin; }
    void SetPosition(Vec2 position);

    float LocalRotation() const { return localRotation; }
    void SetLocalRotation(float degrees);
    float Rotation() const;
    void SetRotation(float degrees);

    Vec2 LocalScale() const { return localScale; }
    void SetLocalScale(Vec2 scale);
    /// The product of the local scales up to the root.
    Vec2 WorldScale() const;

    /// Position and rotation 0, scale 1.
    void ResetLocalPose();

    const Anchoring& GetAnchoring() const { return anchoring; }
    void SetAnchoring(const Anchoring& value);
    Vec2 Size() const { return LocalRect().Size(); }
    void SetSize(Vec2 size);
    /// The rectangle round the pivot, in the object's own space.
    const Rect& LocalRect() const { return Refreshed().localRect; }
    Rect WorldRect() const { return Matrix().Bounds(LocalRect()); }

    /// From the object's own space to world space.
    const Affine& Matrix() const { return Refreshed().matrix; }
    Vec2 ToWorld(Vec2 localPoint) const { return Matrix().Point(localPoint); }
    Vec2 ToLocal(Vec2 worldPoint) const { return Matrix().Inverse().Point(worldPoint); }

    /// While this stays the same, no `Matrix()` that has been read has changed.
    static std::uint64_t ChangeStamp() { return changeStamp; }

protected:
    Transform() = default;
    ~Transform() = default;

    void CopyGeometry(const Transform& source);
    /// Marks this transform and all below it as out of date.
    void Invalidate();

    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;

private:
    const Transform& Refreshed() const
    {
        if (stale)
            Refresh();
        return *this;
    }

    void Refresh() const;
    Vec2 AnchorPoint() const;
    template <class T>
    void Change(T& field, const T& value);

    static inline std::uint64_t changeStamp = 0;

    Vec2 anchoredPosition{0};
    float localRotation = 0;
    Vec2 localScale{1};
    Anchoring anchoring;

    mutable Affine matrix;
    mutable Rect localRect;
    mutable bool stale = true;
};

} // namespace tapgrove

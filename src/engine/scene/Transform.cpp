/*
 * Keeps a pose relative to the parent and works out the matrix and rectangle from it when they are
 * read. A changed local field marks the transform and all below it as stale, and the next read
 * refreshes it from its parent. World-space setters convert through the parent and store local
 * values.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

namespace tapgrove {

template <class T>
void Transform::Change(T& field, const T& value)
{
    // Setting an equal value must not make the tree below stale or move the change stamp.
    if (field == value)
        return;
    field = value;
    Invalidate();
}

void Transform::SetAnchoredPosition(Vec2 position)
{
    Change(anchoredPosition, position);
}

void Transform::SetPosition(Vec2 position)
{
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

void Transform::SetLocalRotation(float degrees)
{
    Change(localRotation, degrees);
}

float Transform::Rotation() const
{
    return parent ? parent->Rotation() + localRotation : localRotation;
}

void Transform::SetRotation(float degrees)
{
    SetLocalRotation(parent ? degrees - parent->Rotation() : degrees);
}

void Transform::SetLocalScale(Vec2 scale)
{
    Change(localScale, scale);
}

Vec2 Transform::WorldScale() const
{
    return parent ? parent->WorldScale() * localScale : localScale;
}

void Transform::ResetLocalPose()
{
    SetLocalPosition({0, 0});
    SetLocalRotation(0);
    SetLocalScale({1, 1});
}

void Transform::SetAnchoring(const Anchoring& value)
{
    Change(anchoring, value);
}

void Transform::SetSize(Vec2 size)
{
    const Vec2 parentSize = parent ? parent->Size() : Vec2{0};
    // The size formula of Refresh, solved for the delta: a width of 180 in a parent 200 wide, with
    // anchors at 0 and 1, gives -20.
    Change(anchoring.sizeDelta, size - parentSize * (anchoring.anchorMax - anchoring.anchorMin));
}

void Transform::CopyGeometry(const Transform& source)
{
    anchoredPosition = source.anchoredPosition;
    localRotation = source.localRotation;
    localScale = source.localScale;
    anchoring = source.anchoring;
    Invalidate();
}

void Transform::Invalidate()
{
    // Refreshing a transform refreshes its ancestors, so all below a stale one are stale already.
    if (std::exchange(stale, true))
        return;
    // Reached only by a transform refreshed since its last change, so repeated changes without a
    // read count once.
    ++changeStamp;
    for (Transform* child : children)
        child->Invalidate();
}

Vec2 Transform::AnchorPoint() const
{
    if (!parent)
        return {0, 0};
    return parent->LocalRect().At(anchoring.anchorMin + (anchoring.anchorMax - anchoring.anchorMin) * anchoring.pivot);
}

void Transform::Refresh() const
{
    Vec2 size = anchoring.sizeDelta;
    matrix = Affine::From(LocalPosition(), localRotation, localScale);
    if (parent) {
        size += parent->Size() * (anchoring.anchorMax - anchoring.anchorMin);
        // Reading the parent's matrix refreshes the parent first if it is stale.
        matrix = parent->Matrix() * matrix;
    }
    // The pivot is the origin: a width of 100 with the pivot at 0.25 reaches from -25 to 75.
    localRect = {-size * anchoring.pivot, size * (Vec2{1} - anchoring.pivot)};
    stale = false;
}

} // namespace tapgrove

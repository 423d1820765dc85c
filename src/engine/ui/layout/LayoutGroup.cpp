/*
 * Sizes and places a group's children, one axis per call. Measuring and arranging along the line
 * both go through `SizeOf`, so the room that `NeededSize` counts is the room that `ArrangeAlong`
 * starts from before it shares out the rest. A size that a child has chosen for itself goes before
 * whatever the group would give it.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/content/Fields.h"
#include "engine/ui/layout/FitToContent.h"
#include "engine/ui/layout/LayoutElement.h"

#include <algorithm>

namespace tapgrove {
namespace {

// Sums and positions must cover the same children, so the measuring and arranging passes share
// this filter.
template <class Visit>
void ForEachArranged(const SceneObject& parent, Visit&& visit)
{
    for (SceneObject* child : parent.Children()) {
        if (child->IsActiveSelf() && !child->IsDoomed())
            visit(*child);
    }
}

// A negative weight counts as 0, so it can neither shrink a child nor distort the sum that shares
// are divided by.
float WeightOf(const SceneObject& child, Axis axis)
{
    const LayoutElement* element = FindEnabled<LayoutElement>(child);
    return element ? std::max(element->Flexible()[axis], 0.0f) : 0;
}

/// The size that a child has settled for itself, whatever its group would give it.
std::optional<float> OwnChoice(const SceneObject& child, Axis axis)
{
    const FitToContent* fit = FindEnabled<FitToContent>(child);
    // A fitted size is looked up first, so it beats a preferred size on the same object.
    if (fit && fit->Fits(axis))
        return fit->FittedSize(axis);
    const LayoutElement* element = FindEnabled<LayoutElement>(child);
    if (element && element->Preferred()[axis] >= 0)
        return element->Preferred()[axis];
    return std::nullopt;
}

/// `low` is the child's left or bottom edge, in its parent's space.
void Place(SceneObject& child, Axis axis, float low, float size)
{
    SetExtent(child, axis, size);
    Vec2 move(0);
    // The target is the pivot, not the edge: low 10, size 40 and pivot 0.5 give 30, so a child at
    // 25 moves by 5.
    move[axis] = low + size * child.GetAnchoring().pivot[axis] - child.LocalPosition()[axis];
    if (Length(move) > LayoutTolerance)
        child.SetAnchoredPosition(child.AnchoredPosition() + move);
}

} // namespace

void ReadField(const FieldReader& reader, Padding& padding)
{
    if (!reader.IsNumber() && reader.Count() != 4)
        reader.Fail("expected a number or [left, top, right, bottom]");
    const auto side = [&](std::size_t index) {
        return static_cast<float>(reader.IsNumber() ? reader.Number() : reader.Element(index).Number());
    };
    // Indices follow the authored order: [1, 2, 3, 4] gives min (1, 4) and max (3, 2).
    padding = {{side(0), side(3)}, {side(2), side(1)}};
}

void LayoutGroup::Describe(Fields<LayoutGroup>& fields)
{
    fields.Add("direction", &LayoutGroup::direction);
    fields.Add("spacing", &LayoutGroup::spacing);
    fields.Add("padding", &LayoutGroup::padding);
    fields.Add("align", &LayoutGroup::align);
    fields.Add("controlWidth", &LayoutGroup::controlWidth);
    fields.Add("controlHeight", &LayoutGroup::controlHeight);
}

float LayoutGroup::NeededSize(Axis axis) const
{
    float total = 0;
    float gap = 0;
    ForEachArranged(Owner(), [&](const SceneObject& child) {
        const float size = SizeOf(child, axis);
        // `exchange` yields 0 for the first child and the spacing afterwards: three children of 10
        // with spacing 5 make 10 + 15 + 15 = 40. Across the line the largest child decides.
        total = RunsAlong(axis) ? total + std::exchange(gap, spacing) + size : std::max(total, size);
    });
    return padding.min[axis] + total + padding.max[axis];
}

void LayoutGroup::Arrange(Axis axis) const
{
    const Rect& rect = Owner().LocalRect();
    const Rect room{rect.min + padding.min, rect.max - padding.max};
    if (RunsAlong(axis))
        ArrangeAlong(axis, room);
    else
        ArrangeAcross(axis, room);
}

float LayoutGroup::SizeOf(const SceneObject& child, Axis axis) const
{
    if (const std::optional<float> size = OwnChoice(child, axis))
        return *size;
    // A weighted child without a size of its own starts from nothing and lives on its share of the
    // spare room.
    if (RunsAlong(axis) && WeightOf(child, axis) > 0)
        return 0;
    return Controls(axis) ? ContentSize(child, axis) : child.Size()[axis];
}

void LayoutGroup::ArrangeAlong(Axis axis, const Rect& room) const
{
    float weights = 0;
    ForEachArranged(Owner(), [&](const SceneObject& child) { weights += WeightOf(child, axis); });
    const float spare = Owner().Size()[axis] - NeededSize(axis);
    const bool sharesSpare = weights > 0 && spare > 0;
    // With 40 spare, weights 1 and 3 add 10 and 30, and nothing is left to align. Without weights,
    // `align` places the 40: at 0.5 a row starts 20 in. Negative spare goes the same way, so an
    // overfull row sticks out on both sides.
    const float unused = sharesSpare ? 0 : spare;

    // A row starts at the low end of its axis, a column at the high end.
    float offset = unused * (axis == Horizontal ? align.x : 1 - align.y);
    ForEachArranged(Owner(), [&](SceneObject& child) {
        const float size = SizeOf(child, axis) + (sharesSpare ? spare * WeightOf(child, axis) / weights : 0);
        Place(child, axis, axis == Horizontal ? room.min.x + offset : room.max.y - offset - size, size);
        offset += size + spacing;
    });
}

void LayoutGroup::ArrangeAcross(Axis axis, const Rect& room) const
{
    // Padding wider than the rectangle would otherwise hand controlled children a negative size.
    const float extent = std::max(room.Size()[axis], 0.0f);
    ForEachArranged(Owner(), [&](SceneObject& child) {
        const float size = OwnChoice(child, axis).value_or(Controls(axis) ? extent : child.Size()[axis]);
        Place(child, axis, room.min[axis] + (extent - size) * align[axis], size);
    });
}

} // namespace tapgrove

#pragma once

#include "engine/core/Math.h"
#include "engine/ui/layout/LayoutDriver.h"

namespace tapgrove {

/// Margins inside a rectangle. Authored as [left, top, right, bottom], or one number for all four.
struct Padding {
    /// Left and bottom.
    Vec2 min{0};
    /// Right and top.
    Vec2 max{0};
};

void ReadField(const FieldReader& reader, Padding& padding);

/// Lines up its active children, left to right or top to bottom.
class LayoutGroup : public LayoutDriver {
public:
    enum class Direction { Row, Column };

    static void Describe(Fields<LayoutGroup>& fields);

    /// What the children, the spacing and the padding take up.
    float NeededSize(Axis axis) const;
    void Arrange(Axis axis) const;

private:
    bool RunsAlong(Axis axis) const { return (direction == Direction::Row) == (axis == Horizontal); }
    bool Controls(Axis axis) const { return axis == Horizontal ? controlWidth : controlHeight; }
    float SizeOf(const SceneObject& child, Axis axis) const;
    void ArrangeAlong(Axis axis, const Rect& room) const;
    void ArrangeAcross(Axis axis, const Rect& room) const;

    Direction direction = Direction::Row;
    float spacing = 0;
    Padding padding;
    /// Where the children sit in the room that is left, as fractions from the bottom left.
    Vec2 align{0.5f};
    /// Along the line, a controlled child gets its preferred size; across it, all the room there is.
    bool controlWidth = false;
    bool controlHeight = false;
};

} // namespace tapgrove

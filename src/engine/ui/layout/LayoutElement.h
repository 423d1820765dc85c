#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace tapgrove {

/// What its object asks of the `LayoutGroup` on its parent.
class LayoutElement : public Component {
public:
    static void Describe(Fields<LayoutElement>& fields);

    /// The size that the group gives the object; below 0 on an axis means no wish.
    Vec2 Preferred() const { return preferred; }
    void SetPreferred(Vec2 size) { preferred = size; }
    /// The object's share of the room that is left over along the group's line.
    Vec2 Flexible() const { return flexible; }
    void SetFlexible(Vec2 weights) { flexible = weights; }

private:
    Vec2 preferred{-1};
    Vec2 flexible{0};
};

} // namespace tapgrove

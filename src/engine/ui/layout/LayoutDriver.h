#pragma once

#include "engine/scene/SceneObject.h"

namespace tapgrove {

/// An index into a `Vec2`. Widths are settled before heights, because the height of a text depends on its width.
enum Axis { Horizontal, Vertical };

/// Smaller changes are not made: rounding must not nudge a rectangle, and so lay out its texts anew, every frame.
constexpr float LayoutTolerance = 0.01f;

/// A component that sets sizes or positions; `UiLayout` applies the enabled ones.
class LayoutDriver : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

template <class T>
const T* FindEnabled(const SceneObject& object)
{
    for (const auto& component : object.Components()) {
        if (const T* found = component->IsEnabled() ? component->As<T>() : nullptr)
            return found;
    }
    return nullptr;
}

/// What the object's `LayoutGroup` or `Text` needs; without either, the size it has.
float ContentSize(const SceneObject& object, Axis axis);

/// Changes one side of an object's rectangle.
void SetExtent(SceneObject& object, Axis axis, float extent);

} // namespace tapgrove

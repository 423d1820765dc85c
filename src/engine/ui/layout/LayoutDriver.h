#pragma once

#include "engine/scene/Component.h"

namespace tapgrove {

/// An index into a `Vec2`. Widths are settled before heights, because the height of a text depends on its width.
enum Axis { Horizontal, Vertical };

/// A component that sets sizes or positions; `UiLayout` applies the enabled ones.
class LayoutDriver : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

/// How large an object would like to be: what its `LayoutElement` says, else what its `LayoutGroup` or its `Text`
/// needs, else the size it has.
float PreferredSize(const SceneObject& object, Axis axis);

/// Changes one side of an object's rectangle.
void SetExtent(SceneObject& object, Axis axis, float extent);

} // namespace tapgrove

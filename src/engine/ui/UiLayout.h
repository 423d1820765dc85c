#pragma once

namespace tapgrove {

class SceneObject;

/// Applies the `LayoutGroup` and `FitToContent` components. They are applied every frame, so what they set cannot be
/// animated: animate a child of the arranged object instead.
namespace UiLayout {

/// For the engine: once a frame, after the late updates.
void Update();

/// Lays out the object and all below it at once, for code that needs the final sizes.
void RebuildNow(SceneObject& object);

} // namespace UiLayout
} // namespace tapgrove

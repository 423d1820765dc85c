#pragma once

#include "engine/core/Math.h"

namespace tapgrove {

class Graphic;
class Painter;
class SceneObject;

/// All the canvases together, in their sorting order.
namespace UiCanvases {

/// Draws them back to front, in screen pixels from the bottom left.
void Draw(Painter& painter);

/// The frontmost graphic that catches the pointer at a screen point.
Graphic* GraphicAt(Vec2 point);

/// The object is active under an enabled canvas, is not faded out by its groups, and covers some of the screen.
bool IsVisible(const SceneObject& object);

} // namespace UiCanvases
} // namespace tapgrove

#pragma once

#include "engine/core/Math.h"

namespace tapgrove {

class SceneObject;

/// Turns the pointer's input into the events of `PointerEvent.h`. Points are in screen pixels from the bottom left.
namespace UiEvents {

/// For the engine: once a frame, after the input was read.
void Process();
/// For the engine: ends the press or drag under way with no click and no drop, as when the app pauses.
void Cancel();

/// Whether a graphic catches the pointer. In the frame of a press it tells what the press landed on, even if a handler
/// has since hidden that.
bool IsPointerOverUi();
/// The pointer is over the object or something below it.
bool IsHovered(const SceneObject& object);
/// The object that the press under way would click; null once it has turned into a drag.
SceneObject* Pressed();

/// The object of the frontmost graphic that catches the pointer at a point.
SceneObject* HitTest(Vec2 point);
/// The object has an enabled handler of any kind, and a graphic at or below it that catches the pointer.
bool TakesPointerEvents(const SceneObject& object);
/// A tap at the point would land on the object or below it, no other object would take the click on its way up, and
/// the object is interactable.
bool WouldTapReach(const SceneObject& object, Vec2 point);

} // namespace UiEvents
} // namespace tapgrove

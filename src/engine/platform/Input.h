#pragma once

#include "engine/core/Math.h"
#include "engine/platform/Key.h"

#include <string>

namespace tapgrove {

struct DeviceEvent;

/// The pointer (the primary touch, or the mouse with its left button) and the keyboard, as they stand in this frame.
/// A frame sees at most one press or release, at the place where it happened; a quicker tap is spread over two frames.
namespace Input {

/// In pixels from the bottom left. It stays where a finger was lifted.
Vec2 PointerPosition();
/// Went down in this frame.
bool WasPressed();
bool IsPressed();
/// Came up in this frame.
bool WasReleased();
/// The pointer is a mouse over the app, so it points at something even when it is not pressed.
bool IsHovering();

/// Went down in this frame. Backspace repeats while it is held.
bool WasKeyPressed(Key key);
/// What was typed in this frame, as UTF-8.
const std::string& TypedText();
/// For a text field that takes or loses the focus; brings up a device's own keyboard.
void SetTextInput(bool on);

/// For the engine: keeps an event for the coming frames.
void Enqueue(const DeviceEvent& event);
/// For the engine: takes this frame's share of the events.
void BeginFrame();

} // namespace Input
} // namespace tapgrove

#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace tapgrove {

class SceneObject;

/// What the primary pointer, the left mouse button or the first finger, has just done.
///
/// A component receives these by deriving from the handlers below. An event goes to the nearest object at or above
/// the graphic under the pointer that has an enabled handler of its kind, and there to every such handler. The events
/// that end something (exit, up, end of drag) also reach an object that was deactivated or doomed in the meantime.
struct PointerEvent {
    /// In screen pixels from the bottom left, which is world space under a canvas.
    Vec2 position{0};
    /// The move since the last event, in pixels; in a drag's first `OnDrag`, since the press.
    Vec2 delta{0};
    /// The object whose drag is under way, or is being dropped.
    Ref<SceneObject> dragged;
    bool dragging = false;
};

/// Unlike the other events, these go to every object from the graphic under the pointer up to its root.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerMove(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Wherever the pointer is by then.
    virtual void OnPointerUp(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class ClickHandler {
public:
    /// The pointer went down and up on this object, with no drag between.
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~ClickHandler() = default;
};

class DragHandler {
public:
    /// `position` is where the press was, so that what is dragged stays under the pointer; `OnDrag` follows at once.
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    /// After the drop, if there is one. An interrupted drag ends without a drop.
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class DropHandler {
public:
    /// `event.dragged` was let go over this object. What is dragged must let the pointer through for that.
    virtual void OnDrop(const PointerEvent& event) = 0;

protected:
    ~DropHandler() = default;
};

} // namespace tapgrove

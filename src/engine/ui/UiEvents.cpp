#include "engine/ui/UiEvents.h"

#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/UiCanvases.h"
#include "engine/ui/controls/Control.h"

#include <algorithm>

namespace tapgrove::UiEvents {
namespace {

/// How far a press must move to become a drag, as a part of the screen's shorter side: a finger never rests quite
/// still.
constexpr float DragThreshold = 0.015f;

bool IsPresent(const SceneObject* object)
{
    return object && object->IsActive() && !object->IsDoomed();
}

template <class Handler>
Handler* AsEnabled(Component& component)
{
    return component.IsEnabled() ? component.As<Handler>() : nullptr;
}

template <class Handler>
bool Handles(const SceneObject& object)
{
    return std::any_of(object.Components().begin(), object.Components().end(),
                       [](const auto& component) { return AsEnabled<Handler>(*component) != nullptr; });
}

template <class Handler>
SceneObject* Nearest(SceneObject* object)
{
    while (object && !Handles<Handler>(*object))
        object = object->Parent();
    return object;
}

/// For an event that ends something: an object that has been hidden since must still be able to tidy up.
template <class Handler>
void SendEnd(const SceneObject* object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event)
{
    // A handler may add components; those did not see what led up to this event.
    const std::size_t count = object ? object->Components().size() : 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (Handler* handler = AsEnabled<Handler>(*object->Components()[i]))
            Log::Guarded([&] { (handler->*method)(event); });
    }
}

template <class Handler>
void Send(const SceneObject* object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event)
{
    if (IsPresent(object))
        SendEnd(object, method, event);
}

/// One press, from the pointer's going down to its coming up.
struct Gesture {
    Vec2 start{0};
    Ref<SceneObject> pressed;
    Ref<SceneObject> clickable;
    Ref<SceneObject> draggable;
    bool dragging = false;
};

/// Follows the pointer from frame to frame.
class Pointer {
public:
    void Process()
    {
        delta = Input::PointerPosition() - position;
        position = Input::PointerPosition();
        const bool down = Input::IsPressed() || Input::WasReleased();

        // The release can have gone to something else, such as a full-screen ad.
        if (!down || Input::WasPressed() || (gesture.dragging && !IsPresent(gesture.draggable)))
            EndGesture(nullptr);

        const Ref<SceneObject> hit = down || Input::IsHovering() ? HitTest(position) : nullptr;
        overUi = hit != nullptr;
        Hover(hit);
        if (Input::WasPressed())
            BeginGesture(hit);
        else if (delta != Vec2(0))
            Drag();

        if (Input::WasReleased()) {
            // A drag that began in this very frame has only now made way for what is under it.
            EndGesture(gesture.dragging ? HitTest(position) : hit.Get());
            if (!Input::IsHovering())
                Hover(nullptr);
        }
    }

    void Cancel()
    {
        EndGesture(nullptr);
        Hover(nullptr);
        overUi = false;
    }

    bool IsOverUi() const { return overUi; }
    bool IsHovered(const SceneObject* object) const { return Holds(hovered, object); }
    SceneObject* Pressed() const { return gesture.clickable; }

private:
    using Objects = std::vector<Ref<SceneObject>>;

    static bool Holds(const Objects& objects, const SceneObject* object)
    {
        return std::any_of(objects.begin(), objects.end(), [object](const auto& each) { return each.Get() == object; });
    }

    PointerEvent MakeEvent() const
    {
        return {position, delta, gesture.dragging ? gesture.draggable : nullptr, gesture.dragging};
    }

    void Hover(SceneObject* hit)
    {
        previouslyHovered.swap(hovered);
        hovered.clear();
        for (; hit; hit = hit->Parent())
            hovered.emplace_back(hit);

        // By index, because a handler may cancel and so come back here.
        const PointerEvent event = MakeEvent();
        for (std::size_t i = 0; i < previouslyHovered.size(); ++i) {
            if (!IsHovered(previouslyHovered[i]))
                SendEnd(previouslyHovered[i], &HoverHandler::OnPointerExit, event);
        }
        for (std::size_t i = 0; i < hovered.size(); ++i) {
            if (!Holds(previouslyHovered, hovered[i]))
                Send(hovered[i], &HoverHandler::OnPointerEnter, event);
            else if (delta != Vec2(0))
                Send(hovered[i], &HoverHandler::OnPointerMove, event);
        }
    }

    void BeginGesture(SceneObject* hit)
    {
        gesture = {position, Nearest<PressHandler>(hit), Nearest<ClickHandler>(hit), Nearest<DragHandler>(hit)};
        Send(gesture.pressed, &PressHandler::OnPointerDown, MakeEvent());
    }

    void Drag()
    {
        if (!gesture.dragging) {
            const float threshold = DragThreshold * std::min(Screen::Size().x, Screen::Size().y);
            if (!IsPresent(gesture.draggable) || Distance(position, gesture.start) < threshold)
                return;
            gesture.dragging = true;
            gesture.clickable = nullptr;
            delta = position - gesture.start;
            PointerEvent begin = MakeEvent();
            begin.position = gesture.start;
            Send(gesture.draggable, &DragHandler::OnBeginDrag, begin);
        }
        Send(gesture.draggable, &DragHandler::OnDrag, MakeEvent());
    }

    /// With nothing under the pointer there is neither a click nor a drop.
    void EndGesture(SceneObject* under)
    {
        const PointerEvent event = MakeEvent();
        const Gesture ended = std::exchange(gesture, {});
        SendEnd(ended.pressed, &PressHandler::OnPointerUp, event);
        if (ended.dragging) {
            if (IsPresent(ended.draggable))
                Send(Nearest<DropHandler>(under), &DropHandler::OnDrop, event);
            SendEnd(ended.draggable, &DragHandler::OnEndDrag, event);
        } else if (Nearest<ClickHandler>(under) == ended.clickable.Get()) {
            Send(ended.clickable, &ClickHandler::OnPointerClick, event);
        }
    }

    Vec2 position{0};
    Vec2 delta{0};
    bool overUi = false;
    Gesture gesture;
    /// From the object under the pointer up to its root.
    Objects hovered;
    Objects previouslyHovered;
};

/// A card whose button is disabled may still take taps by a handler of its own.
bool IsInteractable(const SceneObject& object)
{
    const Control* control = object.Get<Control>();
    const auto takesClicksAnyway = [](const std::unique_ptr<Component>& component) {
        return AsEnabled<ClickHandler>(*component) && !component->As<Control>();
    };
    return CanvasGroup::IsInteractableAt(object) &&
           (!control || control->CanInteract() ||
            std::any_of(object.Components().begin(), object.Components().end(), takesClicksAnyway));
}

bool HasRaycastTarget(const SceneObject& object)
{
    const Graphic* graphic = object.Get<Graphic>();
    return (graphic && graphic->IsRaycastTarget()) ||
           std::any_of(object.Children().begin(), object.Children().end(),
                       [](const SceneObject* child) { return HasRaycastTarget(*child); });
}

} // namespace

void Process()
{
    AppLocal<Pointer>().Process();
}

void Cancel()
{
    AppLocal<Pointer>().Cancel();
}

bool IsPointerOverUi()
{
    return AppLocal<Pointer>().IsOverUi();
}

bool IsHovered(const SceneObject& object)
{
    return AppLocal<Pointer>().IsHovered(&object);
}

SceneObject* Pressed()
{
    return AppLocal<Pointer>().Pressed();
}

SceneObject* HitTest(Vec2 point)
{
    const Graphic* graphic = UiCanvases::GraphicAt(point);
    return graphic ? &graphic->Owner() : nullptr;
}

bool TakesPointerEvents(const SceneObject& object)
{
    return (Handles<ClickHandler>(object) || Handles<PressHandler>(object) || Handles<DragHandler>(object) ||
            Handles<DropHandler>(object) || Handles<HoverHandler>(object)) &&
           HasRaycastTarget(object);
}

bool WouldTapReach(const SceneObject& object, Vec2 point)
{
    SceneObject* hit = HitTest(point);
    if (!hit || !hit->IsWithin(object))
        return false;
    const SceneObject* clickable = Nearest<ClickHandler>(hit);
    return IsInteractable(object) && (!clickable || (object.IsWithin(*clickable) && IsInteractable(*clickable)));
}

} // namespace tapgrove::UiEvents

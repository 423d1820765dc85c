/*
 * Buffers device events and hands them out frame by frame to code that polls. `Enqueue` only
 * appends to the queue; `BeginFrame` clears the one-frame fields and then applies queued events in
 * order until one no longer fits. The getters read the state that results, which is app-local and
 * stays put until the next `BeginFrame`.
 */
#include "engine/platform/Input.h"

#include "engine/core/AppLocal.h"
#include "engine/platform/Device.h"

#include <vector>

namespace tapgrove::Input {
namespace {

using Kind = DeviceEvent::Kind;

struct InputState {
    std::vector<DeviceEvent> queue;
    Vec2 position{0};
    bool pressed = false;
    bool hovering = false;

    bool pressChanged = false;
    Key key = Key::None;
    std::string text;
};

InputState& State()
{
    return AppLocal<InputState>();
}

/// False when the event would hide, or seem to come before, one that this frame has already taken.
bool Fits(const InputState& state, const DeviceEvent& event)
{
    // A press change or a key closes the frame to whatever follows. With a press and its release
    // queued together, the press sets `pressChanged`, so the release waits for the next frame.
    // Text only holds back a later key, so several texts can join in one frame.
    return !state.pressChanged && state.key == Key::None && (event.kind != Kind::Key || state.text.empty());
}

void Apply(InputState& state, const DeviceEvent& event)
{
    switch (event.kind) {
    case Kind::Press:
    case Kind::Release:
        // A release whose press went elsewhere changes nothing.
        state.pressChanged = state.pressed != (event.kind == Kind::Press);
        state.pressed = event.kind == Kind::Press;
        // A press or release also carries a place, so it updates the position just as a move does.
        [[fallthrough]];
    case Kind::Move:
        state.position = event.position;
        state.hovering = !event.touch;
        break;
    case Kind::Leave:
        state.hovering = false;
        break;
    case Kind::Key:
        state.key = event.key;
        break;
    case Kind::Text:
        state.text += event.text;
        break;
    default:
        break;
    }
}

} // namespace

Vec2 PointerPosition()
{
    return State().position;
}

bool WasPressed()
{
    return State().pressChanged && State().pressed;
}

bool IsPressed()
{
    return State().pressed;
}

bool WasReleased()
{
    return State().pressChanged && !State().pressed;
}

bool IsHovering()
{
    return State().hovering;
}

bool WasKeyPressed(Key key)
{
    return key != Key::None && State().key == key;
}

const std::string& TypedText()
{
    return State().text;
}

void SetTextInput(bool on)
{
    Device::Current().SetTextInput(on);
}

void Enqueue(const DeviceEvent& event)
{
    std::vector<DeviceEvent>& queue = State().queue;
    // Only a move directly behind another replaces it. One behind a press is appended, so the
    // press keeps its own place and its turn.
    if (event.kind == Kind::Move && !queue.empty() && queue.back().kind == Kind::Move)
        queue.back() = event;
    else
        queue.push_back(event);
}

void BeginFrame()
{
    InputState& state = State();
    state.pressChanged = false;
    state.key = Key::None;
    state.text.clear();

    auto next = state.queue.begin();
    while (next != state.queue.end() && Fits(state, *next))
        Apply(state, *next++);
    // What did not fit stays at the front, ahead of anything that arrives later.
    state.queue.erase(state.queue.begin(), next);
}

} // namespace tapgrove::Input

#pragma once

#include "engine/platform/VirtualDevice.h"
#include "playtest/LogCapture.h"
#include "playtest/View.h"

namespace tapgrove {

class Engine;

/// A place for the pointer: pixels from the bottom left, or the centre of something on screen.
struct Spot {
    Spot(float x, float y) : pixel(x, y) {}
    Spot(Vec2 pixel) : pixel(pixel) {}
    Spot(const ScreenObject& seen) : pixel(seen.rect.Center()) {}
    Spot(const SceneObject& object) : pixel(ScreenRectOf(object).Center()) {}
    Spot(const Component& component) : Spot(component.Owner()) {}

    Vec2 pixel;
};

/// Works an engine on a virtual device as a player and a device can, and keeps its log. Workers settle between
/// frames, so the same seed and the same calls give the same run. Once the app has quit, no more frames run.
class Driver : public LogCapture {
public:
    virtual ~Driver() = default;

    /// Its screen and reachability may be changed at any time, also before a launch.
    VirtualDevice& GetDevice() { return device; }
    bool IsRunning() const;
    /// The real time that has passed, over all launches.
    double SecondsRun() const { return static_cast<double>(framesRun) / VirtualDevice::FramesPerSecond; }

    void Frames(int count = 1);
    /// Real time, in whole frames of a sixtieth of a second; no wait above 0 is shorter than one.
    void Wait(double seconds);
    /// Runs frames until the condition holds; false when it still does not after `seconds`.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = 30);

    // The pointer is a finger, and a hovering mouse when it moves without being pressed. Each step takes a frame.
    void Press(Spot spot);
    void MoveTo(Spot spot);
    void Release();
    void Tap(Spot spot);
    void Drag(Spot from, Spot to);
    /// Has the presses made with a mouse too.
    void UseMouse(bool value = true) { mouse = value; }

    /// Taps what `View::ByText` or `View::ByPath` finds, once it is tappable and at rest. Throws `std::runtime_error`,
    /// saying what is on screen instead, when it is not within `seconds`.
    void TapText(std::string_view line, double seconds = 10);
    void TapPath(std::string_view path, double seconds = 10);

    void PressKey(Key key);
    void Type(std::string text);
    void Resize(Vec2 size);
    void Background();
    void Foreground();
    void LowMemory();
    void SetOnline(bool online);

    View Look() const { return View::Capture(); }
    /// Quicker, but only buttons are marked as tappable.
    View Glance() const { return View::Capture(View::Care::Glance); }
    /// Writes the screen as PNG; throws `std::runtime_error` when it cannot.
    void Shot(const std::string& file);

protected:
    /// Null when the engine is about to go.
    void Drive(Engine* value);
    virtual void RunFrame(Engine& driven);

private:
    void Send(DeviceEvent event);
    void SendPointer(DeviceEvent::Kind kind, Vec2 position);
    void TapOnceReady(std::optional<ScreenObject> (View::*find)(std::string_view) const, std::string_view what,
                      double seconds);

    VirtualDevice device;
    Engine* engine = nullptr;
    /// Over all launches, so that the date never goes back.
    std::int64_t framesRun = 0;
    Vec2 pointer{0};
    bool pressed = false;
    bool mouse = false;
};

} // namespace tapgrove

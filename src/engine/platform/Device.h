#pragma once

#include "engine/core/Math.h"
#include "engine/platform/Key.h"

#include <string>

struct SDL_Window;

namespace tapgrove {

enum class Reachability { NotReachable, CarrierData, LocalNetwork };

struct ScreenMetrics {
    Vec2 size{1920, 1080};
    /// At 160, one density-independent pixel is one pixel.
    float dpi = 160;
    float refreshRate = 60;
    /// What notches and system bars cover: at the left and the bottom, and at the right and the top.
    Vec2 insetMin{0};
    Vec2 insetMax{0};
};

struct DeviceEvent {
    enum class Kind { Press, Move, Release, Leave, Key, Text, Background, Foreground, LowMemory, Quit };

    Kind kind = Kind::Move;
    /// Of the pointer, in pixels from the bottom left.
    Vec2 position{0};
    /// The pointer is a finger, not a mouse.
    bool touch = false;
    Key key = Key::None;
    std::string text;
};

/// The machine that the app runs on. The engine drives it; everyone else goes through `Screen`, `Input` and
/// `Application`.
class Device {
public:
    virtual ~Device() = default;

    /// The device of the running engine; throws `std::logic_error` when there is none.
    static Device& Current();
    static void SetCurrent(Device& device);

    /// Sleeps until the next frame is due, and gives the seconds since the last one. A rate of 0 or less means the
    /// display's own.
    virtual double WaitForFrame(int framesPerSecond) = 0;
    /// False when no event is left.
    virtual bool PollEvent(DeviceEvent& event) = 0;

    virtual const ScreenMetrics& Metrics() const = 0;
    /// Null when there is no display; no frame is then drawn unless it is asked for.
    virtual SDL_Window* Window() const = 0;
    virtual bool HasSpeaker() const = 0;
    virtual void SetVSync(bool on) = 0;
    virtual void SetTextInput(bool on) = 0;

    virtual Reachability GetReachability() const = 0;
    /// Both give false when nothing could be opened.
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual bool OpenNetworkSettings() = 0;
};

} // namespace tapgrove

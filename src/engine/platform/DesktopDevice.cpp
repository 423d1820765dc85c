/*
 * Runs the app in an SDL window: it opens the window hidden, paces frames, and turns SDL's events
 * into DeviceEvents. PollEvent hands native events to Translate, which passes window and finger
 * events on to their own translators. Measure keeps the pixel size and the scale that pointer
 * positions are computed with, so it has to run before the first event and again after each change
 * of size or display. The finger in primaryFinger, while there is one, shuts out the mouse and the
 * other fingers.
 */
#include "engine/platform/DesktopDevice.h"

#include "engine/core/Log.h"
#include "engine/platform/System.h"
#include "engine/render/Rendering.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <utility>

namespace tapgrove {
namespace {

using Kind = DeviceEvent::Kind;

constexpr Vec2 SmallestWindow{480, 270};

// A steady clock, so that setting the system's time neither stretches a frame nor makes one
// negative.
double ClockSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Without a display SDL falls back on these, and the game would run unseen.
bool IsInvisible(std::string_view driver)
{
    return driver == "dummy" || driver == "offscreen" || driver == "evdev";
}

/// As large as leaves room round it, up to the size that the game is drawn for.
Vec2 SuitableWindowSize()
{
    const Vec2 designed = ScreenMetrics().size;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return designed * 0.5f;
    // The tighter side decides, which keeps the designed shape. A usable area of 1366 by 728 gives
    // factors of about 0.605 and 0.573, so the window becomes about 1100 by 619.
    const Vec2 room = Vec2(usable.w, usable.h) * 0.85f / designed;
    return designed * std::min({room.x, room.y, 1.0f});
}

Key KeyOf(const SDL_KeyboardEvent& event)
{
    struct Binding {
        SDL_Keycode code;
        Key key;
        bool repeats = false;
    };
    static constexpr Binding Bindings[] = {
        {SDLK_ESCAPE, Key::Escape},
        {SDLK_AC_BACK, Key::Escape},
        {SDLK_SPACE, Key::Space},
        {SDLK_RETURN, Key::Return},
        {SDLK_KP_ENTER, Key::Return},
        {SDLK_t, Key::T},
        {SDLK_BACKSPACE, Key::Backspace, true},
    };
    for (const Binding& binding : Bindings) {
        // A held key sends repeats, which count only for Backspace; for the other keys they end as
        // Key::None, and Translate drops them.
        if (binding.code == event.keysym.sym && (binding.repeats || !event.repeat))
            return binding.key;
    }
    return Key::None;
}

} // namespace

DesktopDevice::DesktopDevice(const WindowOptions& options)
{
    System::ReturnLargeBlocksWhenFreed();
    try {
        // A constructor that throws never reaches the destructor, so whatever OpenWindow had set
        // up is released here before the error goes on.
        OpenWindow(options);
    } catch (...) {
        Close();
        throw;
    }
    // Both start at the present, or the first frame would seem to have lasted since the clock's
    // zero.
    lastFrame = frameDue = ClockSeconds();
}

DesktopDevice::~DesktopDevice()
{
    Close();
}

void DesktopDevice::OpenWindow(const WindowOptions& options)
{
    // Fingers and the mouse are told apart, so neither may stand in for the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    // A driver named in the environment is accepted even if it is invisible; only SDL's own
    // fallback is refused. The driver's name is asked for only after the video system has started.
    const bool driverWasChosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || (!driverWasChosen && IsInvisible(SDL_GetCurrentVideoDriver()))) {
        throw std::runtime_error(
            fmt::format("{} found no display to open its window on. Start it from a desktop, or set DISPLAY or "
                        "WAYLAND_DISPLAY. To play without a display, use ./run playtest.",
                        options.title));
    }

    const Vec2 size = options.size ? *options.size : SuitableWindowSize();
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    if (options.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, RoundToInt(size.x),
                              RoundToInt(size.y), flags);
    if (!window)
        throw std::runtime_error(fmt::format("The window could not be opened: {}", SDL_GetError()));

    // A window that was asked to be smaller than SmallestWindow keeps its size: for 320 by 200 the
    // minimum is 320 by 200 too.
    SDL_SetWindowMinimumSize(window, RoundToInt(std::min(size.x, SmallestWindow.x)),
                             RoundToInt(std::min(size.y, SmallestWindow.y)));
    // An icon that cannot be loaded is skipped and the window opens without it. SDL keeps its own
    // copy, so the surface can be freed at once.
    if (SDL_Surface* const icon = IMG_Load(options.iconFile.c_str())) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
    // SDL may start with text input switched on; text events should come only after SetTextInput
    // asks for them.
    SDL_StopTextInput();
    Measure();
}

void DesktopDevice::Close()
{
    // The window is null when opening failed early. It has to go before SDL_Quit, which shuts down
    // the video system it belongs to.
    if (window)
        SDL_DestroyWindow(window);
    SDL_Quit();
}

void DesktopDevice::Measure()
{
    SDL_Point pixels{};
    SDL_Point points{};
    SDL_GetWindowSizeInPixels(window, &pixels.x, &pixels.y);
    SDL_GetWindowSize(window, &points.x, &points.y);
    // Without a usable size the last good metrics stay, and the division below never meets a zero.
    if (pixels.x <= 0 || pixels.y <= 0 || points.x <= 0)
        return;

    metrics.size = Vec2(pixels.x, pixels.y);
    // On a display with 2880 pixels across 1440 points this is 2, which makes the dpi 320 instead
    // of 160.
    pixelsPerPoint = metrics.size.x / static_cast<float>(points.x);
    // A monitor is further away than a phone, so a desktop's point looks about as large as a phone's dp.
    metrics.dpi = ScreenMetrics().dpi * pixelsPerPoint;

    SDL_DisplayMode mode{};
    // SDL reports a rate of 0 when it does not know it; the previous value, at first 60, then
    // stays, so WaitForFrame can always divide by it.
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0 && mode.refresh_rate > 0)
        metrics.refreshRate = static_cast<float>(mode.refresh_rate);
}

double DesktopDevice::WaitForFrame(int framesPerSecond)
{
    // Not earlier, because making the renderer may replace the native window, which would flash.
    if (!std::exchange(shown, true))
        SDL_ShowWindow(window);

    const double period = 1.0 / (framesPerSecond > 0 ? static_cast<float>(framesPerSecond) : metrics.refreshRate);
    // Counting from when the last frame was due keeps the rate exact; a late frame is not made up for.
    frameDue = std::max(frameDue + period, ClockSeconds());
    // A late frame has a due time that is already past or just now, so this returns at once. At 50
    // frames a second, a frame due at 10.02 but reached at 10.05 runs at 10.05, and the next is
    // due at 10.07.
    std::this_thread::sleep_for(std::chrono::duration<double>(frameDue - ClockSeconds()));

    const double now = ClockSeconds();
    return now - std::exchange(lastFrame, now);
}

bool DesktopDevice::PollEvent(DeviceEvent& event)
{
    SDL_Event native;
    // Events that translate to nothing are skipped here, so false means that the queue is empty
    // and not merely that one event was of no interest.
    while (SDL_PollEvent(&native)) {
        if (std::optional<DeviceEvent> translated = Translate(native)) {
            event = std::move(*translated);
            return true;
        }
    }
    return false;
}

std::optional<DeviceEvent> DesktopDevice::Translate(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        return DeviceEvent{Kind::Quit};
    case SDL_APP_LOWMEMORY:
        return DeviceEvent{Kind::LowMemory};
    case SDL_RENDER_DEVICE_RESET:
        Rendering::UnloadUnusedAssets();
        break;
    case SDL_WINDOWEVENT:
        return TranslateWindow(event);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return TranslateFinger(event);
    case SDL_MOUSEMOTION:
        // While a finger is down the mouse is ignored, so that the two cannot pull one pointer to
        // and fro.
        if (primaryFinger)
            break;
        return MouseEvent(Kind::Move, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (primaryFinger || event.button.button != SDL_BUTTON_LEFT)
            break;
        return MouseEvent(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release, event.button.x,
                          event.button.y);
    case SDL_KEYDOWN:
        if (const Key key = KeyOf(event.key); key != Key::None)
            return DeviceEvent{.kind = Kind::Key, .key = key};
        break;
    case SDL_TEXTINPUT:
        return DeviceEvent{.kind = Kind::Text, .text = event.text.text};
    default:
        break;
    }
    return std::nullopt;
}

std::optional<DeviceEvent> DesktopDevice::TranslateWindow(const SDL_Event& event)
{
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        return DeviceEvent{Kind::Background};
    case SDL_WINDOWEVENT_RESTORED:
    // Maximising a visible window ends up here as well, so a Foreground can arrive without a
    // Background before it.
    case SDL_WINDOWEVENT_MAXIMIZED:
        return DeviceEvent{Kind::Foreground};
    case SDL_WINDOWEVENT_LEAVE:
        return DeviceEvent{Kind::Leave};
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        // Nothing is reported; callers see the new size through Metrics, and pointer events later
        // in the queue already use it.
        Measure();
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

std::optional<DeviceEvent> DesktopDevice::TranslateFinger(const SDL_Event& event)
{
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A trackpad reports fingers too, but it moves the mouse.
    const bool onScreen = SDL_GetTouchDeviceType(finger.touchId) <= SDL_TOUCH_DEVICE_DIRECT;
    // Only a touch that begins can claim the pointer. A second finger still down when the first is
    // lifted therefore stays ignored until it touches again.
    if (event.type == SDL_FINGERDOWN && !primaryFinger && onScreen)
        primaryFinger = finger.fingerId;
    // An empty primaryFinger equals no finger, which also drops the motion and lifting of touches
    // that never claimed the pointer.
    if (primaryFinger != finger.fingerId)
        return std::nullopt;

    Kind kind = Kind::Move;
    if (event.type == SDL_FINGERDOWN) {
        kind = Kind::Press;
    } else if (event.type == SDL_FINGERUP) {
        kind = Kind::Release;
        // Cleared only after the comparison above, so that the Release itself still gets through.
        primaryFinger.reset();
    }
    // SDL gives fingers as fractions of the window from the top left, while DeviceEvent counts
    // pixels from the bottom left. At 1920 by 1080, (0.5, 0.25) becomes (960, 810).
    return DeviceEvent{kind, Vec2(finger.x, 1 - finger.y) * metrics.size, true};
}

DeviceEvent DesktopDevice::MouseEvent(Kind kind, int x, int y) const
{
    // The mouse comes in points from the top left. With 2 pixels to a point and a height of 1080,
    // (100, 50) becomes (200, 980).
    const Vec2 fromTop = Vec2(x, y) * pixelsPerPoint;
    return {kind, {fromTop.x, metrics.size.y - fromTop.y}};
}

void DesktopDevice::SetVSync(bool on)
{
    Rendering::SetVSync(on);
}

void DesktopDevice::SetTextInput(bool on)
{
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

Reachability DesktopDevice::GetReachability() const
{
    // Any network counts as a local one; CarrierData is never reported here.
    return System::HasNetwork() ? Reachability::LocalNetwork : Reachability::NotReachable;
}

bool DesktopDevice::OpenUrl(const std::string& url)
{
    return System::Launch({"xdg-open", url});
}

bool DesktopDevice::OpenNetworkSettings()
{
    // Tried from left to right, stopping at the first launch that reports success.
    return System::Launch({"nm-connection-editor"}) || System::Launch({"gnome-control-center", "wifi"}) ||
           System::Launch({"systemsettings", "kcm_networkmanagement"});
}

} // namespace tapgrove

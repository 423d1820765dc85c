#pragma once

#include "engine/platform/Device.h"

#include <optional>

union SDL_Event;

namespace tapgrove {

struct WindowOptions {
    std::string title;
    /// In the desktop's points; by default it suits the display.
    std::optional<Vec2> size;
    bool fullscreen = false;
    std::string iconFile;
};

/// A resizable window on a desktop. Minimising it sends the app to the background.
class DesktopDevice final : public Device {
public:
    /// Throws `std::runtime_error` when there is no display, or no window can be opened on it.
    explicit DesktopDevice(const WindowOptions& options);
    DesktopDevice(const DesktopDevice&) = delete;
    DesktopDevice& operator=(const DesktopDevice&) = delete;
    ~DesktopDevice() override;

    double WaitForFrame(int framesPerSecond) override;
    bool PollEvent(DeviceEvent& event) override;
    const ScreenMetrics& Metrics() const override { return metrics; }
    SDL_Window* Window() const override { return window; }
    bool HasSpeaker() const override { return true; }
    void SetVSync(bool on) override;
    void SetTextInput(bool on) override;
    Reachability GetReachability() const override;
    bool OpenUrl(const std::string& url) override;
    bool OpenNetworkSettings() override;

private:
    void OpenWindow(const WindowOptions& options);
    void Close();
    void Measure();
    std::optional<DeviceEvent> Translate(const SDL_Event& event);
    std::optional<DeviceEvent> TranslateWindow(const SDL_Event& event);
    std::optional<DeviceEvent> TranslateFinger(const SDL_Event& event);
    DeviceEvent MouseEvent(DeviceEvent::Kind kind, int x, int y) const;

    SDL_Window* window = nullptr;
    ScreenMetrics metrics;
    bool shown = false;
    float pixelsPerPoint = 1;
    /// The finger that came down first; the others are ignored until it is lifted.
    std::optional<std::int64_t> primaryFinger;
    double lastFrame = 0;
    double frameDue = 0;
};

} // namespace tapgrove

#pragma once

#include "engine/platform/Device.h"

#include <deque>
#include <vector>

namespace tapgrove {

/// A device whose clock moves a sixtieth of a second with each frame and whose events come from a script. Of its own
/// it has no display and no speaker.
class VirtualDevice final : public Device {
public:
    static constexpr int FramesPerSecond = 60;

    /// The app gets the event in its next frame.
    void Send(DeviceEvent event) { events.push_back(std::move(event)); }

    double WaitForFrame(int framesPerSecond) override;
    bool PollEvent(DeviceEvent& event) override;
    const ScreenMetrics& Metrics() const override { return metrics; }
    SDL_Window* Window() const override { return window; }
    bool HasSpeaker() const override { return hasSpeaker; }
    void SetVSync(bool on) override { vsync = on; }
    void SetTextInput(bool on) override { textInput = on; }
    Reachability GetReachability() const override { return reachability; }
    bool OpenUrl(const std::string& url) override;
    bool OpenNetworkSettings() override;

    // What it may be lent before the engine opens.
    SDL_Window* window = nullptr;
    bool hasSpeaker = false;

    // What a script may change at any time.
    ScreenMetrics metrics;
    Reachability reachability = Reachability::LocalNetwork;

    // What the app has asked for.
    std::vector<std::string> openedUrls;
    int networkSettingsOpened = 0;
    bool vsync = true;
    bool textInput = false;

private:
    std::deque<DeviceEvent> events;
};

} // namespace tapgrove

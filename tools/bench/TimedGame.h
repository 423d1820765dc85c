#pragma once

#include "engine/platform/DesktopDevice.h"
#include "playtest/Harness.h"

#include <functional>

namespace tapgrove {

/// The harness with a real window and a speaker, so that every frame is drawn and mixed as it is for a player. The
/// clock stays virtual. An error in the log throws, because a game that fails is not the one to be measured.
class TimedGame final : public Harness {
public:
    /// Launches the app in the desktop's window.
    TimedGame(DesktopDevice& desktop, const AppOptions& appOptions);

    /// Told the main thread's CPU time, in milliseconds, after each frame that loads no scene.
    std::function<void(double)> onFrame;

private:
    void RunFrame(Engine& engine) override;

    DesktopDevice& desktop;
    bool sceneLoaded = false;
};

} // namespace tapgrove

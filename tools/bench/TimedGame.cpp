/*
 * Runs the harness's game on the real desktop window and times each frame in CPU time of the
 * calling thread, telling onFrame unless a scene was loaded during that frame.
 */
#include "bench/TimedGame.h"

#include "bench/Probes.h"
#include "engine/scene/Scene.h"

#include <limits>

namespace tapgrove {

TimedGame::TimedGame(DesktopDevice& desktop, const AppOptions& appOptions) : desktop(desktop)
{
    // Options and device are filled in before Launch, so that the app starts with them.
    options = appOptions;
    VirtualDevice& device = GetDevice();
    device.metrics = desktop.Metrics();
    device.window = desktop.Window();
    device.hasSpeaker = true;
    Launch();
    Scene::Loaded().Add(Callback<void(const std::string&)>::Unbound([this](const auto&) { sceneLoaded = true; }));
}

void TimedGame::RunFrame(Engine& engine)
{
    sceneLoaded = false;
    const double start = Probes::ThreadCpu();
    desktop.WaitForFrame(std::numeric_limits<int>::max());
    // Real input is thrown away, so that it cannot disturb the run.
    for (DeviceEvent ignored; desktop.PollEvent(ignored);) {
    }
    engine.Frame();
    const double cost = Probes::ThreadCpu() - start;

    if (onFrame && !sceneLoaded)
        onFrame(cost);
    for (const LogLine& line : TakeLog()) {
        if (line.level == Log::Level::Error)
            throw std::runtime_error("The game logged an error: " + line.text);
    }
}

} // namespace tapgrove

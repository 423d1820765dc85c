#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tapgrove {

class Device;
struct DeviceEvent;

struct EngineOptions {
    std::string contentFolder;
    std::string dataFolder;
    std::uint64_t seed = 1;
};

/// One run of the engine on a device: it opens the subsystems, runs the frames and ends everything in order. There is
/// one at a time; when it is gone, nothing of its run is left in the process.
class Engine {
public:
    /// Throws `ContentError` when the content folder holds no project.
    Engine(Device& device, const EngineOptions& options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Runs the load hooks and loads a scene, by default the project's first. False when that fails.
    bool Start(std::string_view scene = {});
    /// Waits until a frame is due and runs it.
    void Frame();

    /// Waits for the workers, destroys the objects and saves the preferences. The destructor does it too;
    /// call it earlier when something that those use has to go before the engine.
    void End();

private:
    void Open(const EngineOptions& options);
    void Receive(const DeviceEvent& event);
    void ReceiveInput(const DeviceEvent& event) const;
    void RefreshPause();

    Device& device;
    bool inBackground = false;
    bool paused = false;
    bool ended = false;
};

} // namespace tapgrove

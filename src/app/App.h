#pragma once

#include "engine/Engine.h"
#include "services/Services.h"

namespace tapgrove {

struct AppOptions : EngineOptions, ServiceOptions {};

/// Adds the classes and load hooks of every layer above the engine.
void RegisterAppTypes();

/// Tapgrove on a device: the engine, with the game's types and the outside services.
class App {
public:
    App(Device& device, const AppOptions& options);
    ~App();

    Engine& GetEngine() { return engine; }

private:
    /// First, because the services that follow it are built on it and must go before it.
    Engine engine;
};

} // namespace tapgrove

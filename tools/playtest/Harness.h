#pragma once

#include "app/App.h"
#include "playtest/Driver.h"

#include <memory>

namespace tapgrove {

/// Runs the real app with no display or speaker, as fast as it can.
class Harness : public Driver {
public:
    Harness();
    ~Harness() override;

    /// Quits the app if it is up, then starts it with `options` in a scene, by default its first, and runs one frame.
    /// Throws when the content cannot be loaded.
    void Launch(std::string_view scene = {});
    /// Ends the app as closing its window does.
    void Quit();

    /// The content folder starts as the shipped one.
    AppOptions options;

private:
    std::unique_ptr<App> app;
};

} // namespace tapgrove

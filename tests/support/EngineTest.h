#pragma once

#include "engine/Engine.h"
#include "engine/content/Content.h"
#include "playtest/Driver.h"
#include "playtest/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace tapgrove {

/// Adds the types of the layers that the test program links. Each program has its own.
void RegisterSuiteTypes();

/// Fails the test for each error that is still in the log.
void ExpectNoErrors(LogCapture& log);

/// An engine on a 1920 x 1080 virtual device, with the shipped content, an empty data folder and no scene; the load
/// hooks have not run. Make objects with `Content::Spawn`, and work them with `Driver`'s `Frames`, `Wait`, `Tap` and
/// `Drag`. An error in the log fails the test, unless it is claimed: `EXPECT_TRUE(TakeError("no such"))`.
class EngineTest : public testing::Test, public Driver {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Ends the engine and makes a new one from `options`, over the same data folder.
    void Restart();
    Engine& GetEngine() { return *running; }

    TemporaryFolder dataFolder;
    EngineOptions options;

private:
    void Stop();

    std::unique_ptr<Engine> running;
};

} // namespace tapgrove

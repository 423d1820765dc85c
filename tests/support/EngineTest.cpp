/*
 * Makes an engine before each test body and ends it afterwards, and turns errors left in the log
 * into test failures.
 */
#include "support/EngineTest.h"

#include "engine/platform/Folders.h"

namespace tapgrove {

void ExpectNoErrors(LogCapture& log)
{
    for (const LogLine& line : log.TakeLog()) {
        if (line.level == Log::Level::Error)
            ADD_FAILURE() << "Unexpected error in the log: " << line.text;
    }
}

EngineTest::EngineTest() : options{Folders::ShippedContent(), dataFolder.Path()}
{
    Restart();
}

EngineTest::~EngineTest()
{
    // Stopping first means that errors logged during shutdown are counted too.
    Stop();
    ExpectNoErrors(*this);
}

void EngineTest::Restart()
{
    Stop();
    running = std::make_unique<Engine>(GetDevice(), options);
    RegisterSuiteTypes();
    Drive(running.get());
}

void EngineTest::Stop()
{
    // The driver lets go of the engine before it is destroyed, so it is not left with a dangling
    // pointer.
    Drive(nullptr);
    running.reset();
}

} // namespace tapgrove

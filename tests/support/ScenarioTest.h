#pragma once

#include "playtest/Harness.h"
#include "support/EngineTest.h"

namespace tapgrove {

/// The shipped game over an empty data folder. Nothing runs until `Launch()` or `Launch("Gameplay")`, so a test can
/// first write files or change the device; launching again quits and starts anew over the same folder. An error in
/// the log fails the test, unless `TakeError` claims it.
class ScenarioTest : public testing::Test, public Harness {
protected:
    ScenarioTest() { options.dataFolder = dataFolder.Path(); }

    ~ScenarioTest() override
    {
        Quit();
        ExpectNoErrors(*this);
    }

    /// Later launches use a copy of the content in which the first `from` of a file reads `to`.
    void EditContent(std::string_view file, std::string_view from, std::string_view to);

    TemporaryFolder dataFolder;

private:
    TemporaryFolder editedContent;
};

} // namespace tapgrove

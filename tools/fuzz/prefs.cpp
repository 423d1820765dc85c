// The preferences' file: whatever it held, the store works, and what the store then writes is read back whole.

#include "engine/platform/Prefs.h"

#include "fuzz/Fuzzing.h"
#include "playtest/LogCapture.h"
#include "playtest/TemporaryFolder.h"

void tapgrove::Fuzz(std::string_view input)
{
    static const TemporaryFolder folder;
    LogCapture log;
    const auto openAndRewrite = [] {
        Prefs::Open(folder.Path());
        Prefs::Delete("count");
        Prefs::SetInt("count", 1);
        Require(Prefs::Save(), "the store cannot be saved");
        return folder.Read("prefs.json");
    };

    folder.Write("prefs.json", input);
    const std::string written = openAndRewrite();
    log.TakeError("damaged");
    Require(openAndRewrite() == written, "the values changed on their way through the file");
    Require(log.LastError().empty(), log.LastError());
}

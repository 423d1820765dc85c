// The text of the save: it is refused, or it gives records that survive being written and read again.

#include "fuzz/Fuzzing.h"
#include "game/match/save/SaveChecks.h"
#include "game/match/save/SaveFormat.h"

void tapgrove::Fuzz(std::string_view input)
{
    GameSaveData data;
    try {
        data = SaveFormat::Parse(input);
    } catch (const SaveError&) {
        return;
    }
    const std::string written = SaveFormat::Write(data);
    Require(SaveFormat::Write(SaveFormat::Parse(written)) == written,
            "the records changed on their way through the file");
    SaveChecks::TameAbsurdValues(data);
}

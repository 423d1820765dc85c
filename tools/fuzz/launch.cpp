// Preferences and remote values put to use: the real app starts with them and runs through its splash. The input is
// one object that serves as both files.

#include "fuzz/Fuzzing.h"
#include "playtest/Harness.h"
#include "playtest/TemporaryFolder.h"

void tapgrove::Fuzz(std::string_view input)
{
    const TemporaryFolder folder;
    folder.Write("prefs.json", input);
    folder.Write("remote-config.json", input);
    Harness game;
    game.options.dataFolder = folder.Path();
    game.Launch();

    for (int second = 0; second < 6; ++second) {
        game.Wait(1);
        game.PressKey(Key::Escape);
    }
    game.LowMemory();
    game.Background();
    game.Foreground();
    game.Look();
    game.Quit();
    RequireNoException(game);
}

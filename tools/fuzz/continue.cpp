// A save applied to the real game, which is then played for a turn and a part of a night, and saved again.

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "fuzz/Fuzzing.h"
#include "game/match/run/HumanManager.h"
#include "game/match/save/SaveGameManager.h"
#include "game/units/humans/HumanBase.h"
#include "playtest/Harness.h"
#include "playtest/TemporaryFolder.h"

namespace tapgrove {
namespace {

constexpr int Taps = 4;
/// With the clock this much faster, the frames of the night cover a walk, the work and the way home.
constexpr float NightSpeed = 20;
constexpr int NightFrames = 30;

void PlayATurn(Driver& driver, HumanManager& run)
{
    for (int tap = 0; tap < Taps; ++tap) {
        if (const HumanBase* human = Scene::Find<HumanBase>())
            driver.Tap(*human);
    }
    driver.Look();
    run.TriggerEndActions();
    Time::SetScale(NightSpeed);
    driver.Frames(NightFrames);
}

} // namespace

void Fuzz(std::string_view input)
{
    const TemporaryFolder folder;
    folder.Write("save.json", input);
    Harness game;
    game.options.dataFolder = folder.Path();
    game.Launch("MainMenu");

    if (SaveGameManager::TryQueueLoad()) {
        SaveGameManager::SetQueuedSceneName("Gameplay");
        Scene::Load("Gameplay");
        game.Frames(4);
        PlayATurn(game, *HumanManager::Instance());
        SaveGameManager::SaveGame();
    }
    game.Quit();
    RequireNoException(game);
}

} // namespace tapgrove

#include "bench/Trials.h"

#include "bench/Probes.h"
#include "bench/TimedGame.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/scene/Scene.h"
#include "game/match/run/HumanManager.h"
#include "game/match/waves/WaveManager.h"
#include "game/units/humans/HumanBase.h"
#include "game/units/resources/ResourceNode.h"
#include "game/units/traits/TraitManager.h"
#include "playtest/Player.h"
#include "playtest/TemporaryFolder.h"

#include <SDL_events.h>
#include <nlohmann/json.hpp>

namespace tapgrove::Trials {
namespace {

using nlohmann::json;

/// The shipped content, an empty data folder and a window.
struct Stage {
    TemporaryFolder data;
    AppOptions options{{.contentFolder = Folders::ShippedContent(), .dataFolder = data.Path()}};
    DesktopDevice desktop{{.title = "Tapgrove",
                           .size = Vec2(Probes::WindowWidth, Probes::WindowHeight),
                           .iconFile = Files::Join(options.contentFolder, "art/menu/window_icon.svg")}};
};

struct FrameTimes {
    void Add(double milliseconds)
    {
        total += milliseconds;
        if (milliseconds > worst) {
            worst = milliseconds;
            worstAt = count;
        }
        ++count;
    }

    json ToJson() const
    {
        return {{"meanFrame", total / count}, {"worstFrame", worst}, {"worstFrameAt", worstAt}, {"frames", count}};
    }

    double total = 0;
    double worst = 0;
    int worstAt = 0;
    int count = 0;
};

void Require(bool condition, const char* otherwise)
{
    if (!condition)
        throw std::runtime_error(otherwise);
}

int LivingHumans()
{
    int count = 0;
    HumanManager::Instance()->ForEachLivingHuman([&](const HumanBase&) { ++count; });
    return count;
}

/// Adds to the wave as its spawner does, and makes the meadow last the night.
void FillField(Driver& game, int humans)
{
    HumanManager& run = *HumanManager::Instance();
    const WaveManager& waves = *run.GetWaveManager();
    for (int count = LivingHumans(); count < humans; ++count) {
        const auto& templates = waves.HumanTemplates();
        const HumanBase& source = *templates[static_cast<std::size_t>(count) % templates.size()];
        HumanBase& human = Instantiate(source, {.position = waves.GetSpawnPositionNearCamp()});
        human.SetCampPosition(waves.GetCampCenterPosition());
        TraitManager::Instance()->AssignRandomTraits(&human, false);
        run.RegisterHuman(&human);
    }
    for (ResourceNode* node : Scene::FindAll<ResourceNode>())
        node->ApplySaveState(9999, 9999);
    game.Wait(1);
}

} // namespace

json Start()
{
    Stage stage;
    const LogCapture quiet;
    App app(stage.desktop, stage.options);
    Require(app.GetEngine().Start(), "The first scene did not load.");
    app.GetEngine().Frame();
    return {{"firstFrameAt", Probes::WallClock()}};
}

json Night(int humans)
{
    Stage stage;
    TimedGame game(stage.desktop, stage.options);
    Player player(game);
    player.StartNewGame();
    player.TakeOpeningPick();
    FillField(game, humans);

    const HumanManager& run = *HumanManager::Instance();
    FrameTimes times;
    game.onFrame = [&](double milliseconds) {
        if (run.IsNight())
            times.Add(milliseconds);
    };
    game.TapPath("EndTurn");
    Require(run.IsNight() && game.WaitUntil([&] { return !run.IsNight(); }, 120), "The night did not pass.");
    Require(LivingHumans() >= humans, "Humans were lost in the night.");

    json result = times.ToJson();
    result["peakMemory"] = Probes::PeakMemory();
    return result;
}

json Runs(int count, int mostWaves)
{
    Stage stage;
    TimedGame game(stage.desktop, stage.options);
    FrameTimes times;
    game.onFrame = [&](double milliseconds) { times.Add(milliseconds); };
    std::vector<double> memory;
    int wins = 0;
    for (int run = 0; run < count; ++run) {
        Player player(game);
        player.StartNewGame();
        int waves = 0;
        player.PlayUntil([&] { return ++waves > mostWaves; });
        if (waves > mostWaves)
            Scene::Load("MainMenu");
        game.Frames();
        player.WaitFor(Player::Prompt::Menu);
        memory.push_back(Probes::Memory());
    }

    json result = times.ToJson();
    result["wins"] = wins;
    result["memory"] = memory;
    return result;
}

json Minimised(double seconds)
{
    Stage stage;
    const LogCapture quiet;
    App app(stage.desktop, stage.options);
    Require(app.GetEngine().Start("Gameplay"), "The field did not load.");
    const auto cpuShareOver = [&](double span) {
        const double start = Probes::WallClock();
        const double cpuAtStart = Probes::ProcessCpu();
        while (Probes::WallClock() < start + span * 1000)
            app.GetEngine().Frame();
        return (Probes::ProcessCpu() - cpuAtStart) / (Probes::WallClock() - start);
    };
    cpuShareOver(seconds / 2);

    // A bare X server has no window manager to ask, so this is what one would send.
    SDL_Event minimised{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
    SDL_PushEvent(&minimised);
    app.GetEngine().Frame();
    return {{"cpuShare", cpuShareOver(seconds)}};
}

} // namespace tapgrove::Trials

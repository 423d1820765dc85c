/*
 * Plays the game in a real window in several ways and gives the figures as JSON. Night, Run and
 * Creep play through TimedGame on its virtual clock, while Start and Minimised drive an App
 * directly and read the wall clock. Each trial builds its own Stage first, so that folder and
 * window outlive the game on them. Start, Night and Minimised throw through Require when they do
 * not reach what they are to measure.
 */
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
#include "playtest/TemporaryFolder.h"
#include "playtest/bots/SensibleBot.h"

#include <SDL_events.h>
#include <nlohmann/json.hpp>

#include <numeric>

namespace tapgrove::Trials {
namespace {

using nlohmann::json;

// Two turns of the three weapons, as PlayRun picks by run % 3.
constexpr int MostRunsForAWin = 6;

/// The shipped content, an empty data folder and a window.
struct Stage {
    // The order of the members matters: options takes the path of data, and desktop the content
    // folder of options.
    TemporaryFolder data;
    AppOptions options{{.contentFolder = Folders::ShippedContent(), .dataFolder = data.Path()}};
    DesktopDevice desktop{{.title = "Tapgrove",
                           .size = Vec2(Probes::WindowWidth, Probes::WindowHeight),
                           .iconFile = Files::Join(options.contentFolder, "art/menu/window_icon.svg")}};
};

json Summary(const std::vector<double>& frames)
{
    // The frames must not be empty, as the maximum is dereferenced. Frames of 2, 8 and 5 ms give a
    // mean of 5 and a worst of 8 at index 1.
    const auto worst = std::max_element(frames.begin(), frames.end());
    return {{"frames", frames.size()},
            {"meanFrame", std::reduce(frames.begin(), frames.end()) / static_cast<double>(frames.size())},
            {"worstFrame", *worst},
            {"worstFrameAt", worst - frames.begin()}};
}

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
    // Counting starts at those already there: with 3 alive and 500 wanted, 497 are added, from the
    // templates in turn.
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

/// From the menu back to the menu, with each weapon in turn. Says how it ended.
std::string PlayRun(TimedGame& game, int run, bool whole)
{
    const auto weapon = static_cast<Player::Weapon>(run % 3);
    if (whole) {
        const RunReport report = SensibleBot(game).Play(weapon);
        // The result's name must come first, as Run looks for a loss at the start of this text.
        return fmt::format("{} in round {}", EnumName(report.result), report.round);
    }
    Player(game).StartNewGame(weapon);
    Scene::Load("MainMenu");
    game.Frames();
    return "Cut short";
}

} // namespace

json Start()
{
    Stage stage;
    const LogCapture quiet;
    App app(stage.desktop, stage.options);
    Require(app.GetEngine().Start(), "The first scene did not load.");
    // The time is read only after this whole frame, and the parent takes its own start time from
    // it.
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
    std::vector<double> frames;
    // Set only once the field is filled, so that the frames of setting up stay out. The check
    // leaves out those by day.
    game.onFrame = [&](double milliseconds) {
        if (run.IsNight())
            frames.push_back(milliseconds);
    };
    game.TapPath("EndTurn");
    // The first half shows that the night has begun, without which the wait for its end would
    // succeed at once.
    Require(run.IsNight() && game.WaitUntil([&] { return !run.IsNight(); }, 120), "The night did not pass.");
    // With fewer humans the frames would no longer stand for the crowd that was asked for.
    Require(LivingHumans() >= humans, "Humans were lost in the night.");

    json result = Summary(frames);
    result["peakMemory"] = Probes::PeakMemory();
    return result;
}

json Run(bool whole)
{
    Stage stage;
    TimedGame game(stage.desktop, stage.options);
    std::vector<double> frames;
    // Successive runs share one list, which the report compares index by index between repeats.
    game.onFrame = [&](double milliseconds) { frames.push_back(milliseconds); };
    // Only a run that is won meets every boss and panel.
    std::vector<std::string> endings{PlayRun(game, 0, whole)};
    // Goes on only while the last run was lost. A run cut short is no loss, so a quick trial stops
    // after one.
    for (int run = 1; run < MostRunsForAWin && endings.back().starts_with(EnumName(Player::Result::Lost)); ++run)
        endings.push_back(PlayRun(game, run, whole));

    json result = Summary(frames);
    result["endings"] = endings;
    result["eachFrame"] = frames;
    return result;
}

json Creep(int runs, bool whole)
{
    Stage stage;
    TimedGame game(stage.desktop, stage.options);
    json result;
    for (int run = 0; run < runs; ++run) {
        result["endings"].push_back(PlayRun(game, run, whole));
        // Read after each run in the same process, so memory that is not given back adds up along
        // the list.
        result["memory"].push_back(Probes::Memory());
    }
    return result;
}

json Minimised(double seconds)
{
    Stage stage;
    const LogCapture quiet;
    App app(stage.desktop, stage.options);
    Require(app.GetEngine().Start("Gameplay"), "The field did not load.");
    // CPU time over wall time: 40 ms used in 2000 ms is 0.02. The threads are counted together, so
    // the share could pass 1.
    const auto cpuShareOver = [&](double span) {
        const double start = Probes::WallClock();
        const double cpuAtStart = Probes::ProcessCpu();
        while (Probes::WallClock() < start + span * 1000)
            app.GetEngine().Frame();
        return (Probes::ProcessCpu() - cpuAtStart) / (Probes::WallClock() - start);
    };
    // The result is dropped, as this stretch only lets the game settle before the measurement.
    cpuShareOver(seconds / 2);

    // A bare X server has no window manager to ask, so this is what one would send.
    SDL_Event minimised{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
    SDL_PushEvent(&minimised);
    // One frame lets the game read the event before the measuring starts.
    app.GetEngine().Frame();
    return {{"cpuShare", cpuShareOver(seconds)}};
}

} // namespace tapgrove::Trials

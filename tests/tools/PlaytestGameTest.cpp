/*
 * Checks the playtest tools against the real game: that a seed and a script repeat a run exactly,
 * and that `IsTappable` agrees with where the game would send a tap. The first test plays whole
 * runs in harnesses of their own and compares what they recorded; the second launches the
 * fixture's game and moves objects over each other.
 */
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "game/match/run/HumanManager.h"
#include "playtest/Commands.h"
#include "playtest/Player.h"
#include "support/ScenarioTest.h"

namespace tapgrove {
namespace {

class PlaytestGame : public ScenarioTest {
protected:
    /// The answers to a `look` at each prompt of a run's beginning, and then its save.
    std::pair<std::string, std::string> Record(std::uint64_t seed, int extraEffectDraws = 0)
    {
        // Each run has its own folder and harness, so no save carries over to the next. The folder
        // is declared first and therefore outlives the harness that writes to it.
        const TemporaryFolder folder;
        Harness harness;
        harness.options.dataFolder = folder.Path();
        harness.options.seed = seed;
        harness.Launch();
        // Moves the effects' random sequence on before play begins, so that a game decision drawn
        // from it would change the save.
        for (int i = 0; i < extraEffectDraws; ++i)
            Random::Effects().Bits();

        std::string answers;
        int prompts = 0;
        Player player(harness);
        player.StartNewGame();
        player.PlayUntil([&] {
            answers += Commands::Answer(harness, "look");
            return ++prompts == 5;
        });
        return {answers, folder.Read("save.json")};
    }
};

TEST_F(PlaytestGame, ASeedAndAScriptGiveOneRunAndTheEffectsHaveNoSayInIt)
{
    const auto run = Record(7);
    EXPECT_EQ(Record(7), run);
    // After the extra draws just the save has to match; the answers to `look` are not compared.
    EXPECT_EQ(Record(7, 100).second, run.second);
    EXPECT_NE(Record(8).second, run.second);
}

TEST_F(PlaytestGame, OnlyWhatTheGameWouldGiveATapToIsTappable)
{
    Launch("Gameplay");
    Player player(*this);
    player.TakeOpeningPick();
    SceneObject& human = *player.Humans().at(0).object;
    SceneObject& tree = *Look().WithComponent("ResourceTree").at(0).object;

    // The tree stands lower, and so is drawn in front; the human gets the tap all the same.
    const auto centerOf = [](const SceneObject& object) {
        return Camera::Main()->ScreenToWorld(ScreenRectOf(object).Center());
    };
    const Vec2 home = human.Position();
    // Shifts the human by the distance between the two centers in world units, so that it lies
    // right over the tree on screen.
    human.SetPosition(home + centerOf(tree) - centerOf(human));
    ASSERT_GT(human.Position().y, tree.Position().y);
    EXPECT_TRUE(IsTappable(human));
    EXPECT_FALSE(IsTappable(tree));

    // With the human back home nothing covers the tree, which shows that the overlap alone made it
    // untappable.
    human.SetPosition(home);
    EXPECT_TRUE(IsTappable(tree));

    TapText("End Turn");
    // Ending the turn locks interaction, and while that lasts neither object may count as
    // tappable.
    ASSERT_TRUE(HumanManager::Instance()->IsInteractionLocked());
    EXPECT_FALSE(IsTappable(human) || IsTappable(tree));
}

} // namespace
} // namespace tapgrove

/*
 * Follows the humans through their nights and reads the outcome from the screen: timber that
 * becomes a house, a shade that comes and goes, a worker who changes profession. Tests about one
 * kind of worker first search for a fitting game with MeetALone and then end turn after turn.
 * Their loops have an upper limit, so a night without progress fails the test instead of running
 * forever.
 */
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "playtest/Player.h"
#include "support/ScenarioTest.h"

namespace tapgrove {
namespace {

/// The shipped field, played through taps by a player who spares the humans.
class NightScenarioTest : public ScenarioTest {
protected:
    /// Starts new games until the first wave is one worker of that profession without a trait.
    void MeetALone(std::string_view profession)
    {
        // Tries seeds 1 to 49. The seed must be set before the launch, and the game that fits is
        // left running for the caller.
        for (options.seed = 1; options.seed < 50; ++options.seed) {
            Launch("MainMenu");
            player.StartNewGame();
            player.TakeOpeningPick();
            const std::vector<ScreenObject> humans = player.Humans();
            // The end of the hover text is what tells a worker without a trait from one that has
            // any.
            if (humans.size() == 1 && humans[0].Has(profession) && humans[0].hover.ends_with("can’t do anything."))
                return;
        }
        throw std::runtime_error("No game starts with a lone " + std::string(profession));
    }

    std::size_t Count(std::string_view component) const { return Look().WithComponent(component).size(); }

    Player player{*this};
};

TEST_F(NightScenarioTest, TimberIsCarriedHomeAndBuildsAHouseThatTakesTaps)
{
    MeetALone("Lumberjack");
    const Vec2 place = player.Humans().front().rect.Center();
    int nights = 0;
    for (; Count("HouseStructure") == 0 && nights < 12; ++nights) {
        // Each night brings home 2 timber, and the check comes before the next turn ends: 0 at
        // first, 2 after one night, 4 after two.
        EXPECT_TRUE(Look().Shows(fmt::format("Timber: {}", 2 * nights)));
        player.EndTurn();
    }
    EXPECT_GT(nights, 1);
    // The house has used up the whole stock.
    EXPECT_TRUE(Look().Shows("Timber: 0"));
    EXPECT_EQ(player.Humans().front().rect.Center(), place);
    ASSERT_EQ(Count("HouseStructure"), 1u);
    const ScreenObject house = Look().WithComponent("HouseStructure").front();
    EXPECT_TRUE(house.hover.starts_with("Increase")) << house.hover;

    Tap(house);
    // A tap on the house must change what its hover text says, so the old text was kept for
    // comparison.
    EXPECT_NE(Look().WithComponent("HouseStructure").front().hover, house.hover);
}

TEST_F(NightScenarioTest, TheMeadowIsDarkOnlyWhileTheHumansWork)
{
    Launch("Gameplay");
    player.TakeOpeningPick();
    const CanvasGroup& shade = *Scene::FindObject("NightCanvas")->Get<CanvasGroup>();
    EXPECT_EQ(shade.Alpha(), 0);

    TapText("End Turn");
    // Gives the shade time to reach its full strength. The wait after the night does the same for
    // its way back to 0.
    Wait(1);
    EXPECT_EQ(shade.Alpha(), 1);
    player.WaitFor(Player::Prompt::Turn);
    Wait(1);
    EXPECT_EQ(shade.Alpha(), 0);
}

TEST_F(NightScenarioTest, AWorkerWhoseResourceIsGoneComesBackWithAnotherProfession)
{
    MeetALone("Miner");
    const Vec2 place = player.Humans().front().rect.Center();
    // Ends when the last mineral is gone, or after 40 nights. Until then the worker must still be
    // a miner at the start of each turn.
    for (int night = 0; night < 40 && Count("Mineral") > 0; ++night) {
        ASSERT_EQ(Count("Miner"), 1u);
        player.EndTurn();
    }
    Wait(1);

    EXPECT_EQ(Count("Mineral"), 0u);
    ASSERT_EQ(player.Humans().size(), 1u);
    const ScreenObject worker = player.Humans().front();
    EXPECT_TRUE(worker.Has("Lumberjack") || worker.Has("BerryPicker"));
    // The worker may look different now, so its centre is allowed to be slightly off the old
    // place.
    EXPECT_LT(Distance(worker.rect.Center(), place), 1);
}

} // namespace
} // namespace tapgrove

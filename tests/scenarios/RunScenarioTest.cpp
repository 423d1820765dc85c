/*
 * Plays whole runs and checks how they move on and end: through the shop to the next wave, by
 * loss, by victory, by quitting and by a restart. The player does the tapping, while the managers,
 * the log, the save file and the reported events show the outcome. Several tests pause or leave in
 * the short time after a wave's last human falls, when its clearing is still pending.
 */
#include "engine/core/Time.h"
#include "game/match/run/HumanManager.h"
#include "game/match/save/SaveGameManager.h"
#include "game/match/waves/WaveManager.h"
#include "game/progression/enhancements/EnhancementManager.h"
#include "game/progression/shop/ShopManager.h"
#include "game/progression/skills/SkillManager.h"
#include "game/progression/weapons/WeaponManager.h"
#include "playtest/Player.h"
#include "support/Journals.h"
#include "support/ScenarioTest.h"

#include <gmock/gmock.h>

namespace tapgrove {
namespace {

using testing::Contains;
using testing::Not;
using testing::StartsWith;

class RunScenario : public ScenarioTest {
protected:
    Player player{*this};
};

TEST_F(RunScenario, TapsClearAWaveAndTheShopLeadsToTheNext)
{
    Launch("Gameplay");
    player.TakeOpeningPick();
    // Launched straight into the field, without a pick in the menu, the run has this weapon.
    EXPECT_EQ(WeaponManager::CurrentWeapon()->WeaponId(), "rich_hand");
    Wait(2);
    const int coins = ShopManager::Instance()->Coins();

    player.ClearWave();
    // Clearing a wave slows time down for a moment, and the button for the next wave is locked
    // meanwhile.
    EXPECT_TRUE(WaitUntil([] { return Time::Scale() < 0.5f; }, 1));
    EXPECT_FALSE(Look().ByText("Next Wave")->tappable);
    EXPECT_TRUE(WaitUntil([this] { return Look().Shows("Day 2"); }, 5));
    player.ClearWave();
    player.LeaveShop();
    player.WaitFor(Player::Prompt::Turn);

    // The first wave, the one of day 2 and the one after the shop.
    EXPECT_EQ(HumanManager::Instance()->GetWaveManager()->WavesSpawned(), 3);
    EXPECT_GT(ShopManager::Instance()->Coins(), coins);
}

TEST_F(RunScenario, LongIdleRunIsLostOnceAndReturnsToTheMenu)
{
    Launch();
    player.StartNewGame(Player::Weapon::ClawHammer);
    player.TakeOpeningPick();
    // Two more waves on top of the first make three, the wave_num that the loss has to report
    // below.
    for (int wave = 0; wave < 2; ++wave) {
        TapText("Next Wave");
        player.WaitFor(Player::Prompt::Turn);
    }
    // Kept from before the idle nights, to show that losing leaves the save as it was.
    const std::string save = dataFolder.Read("save.json");
    // Stops as soon as the loss has led out of the field. The limit keeps a run that cannot be
    // lost from looping forever.
    for (int night = 0; night < 100 && Look().scene == "Gameplay"; ++night)
        player.EndTurn();

    player.WaitFor(Player::Prompt::Menu);
    EXPECT_EQ(dataFolder.Read("save.json"), save);
    const std::vector<std::string> events = AnalyticsLines(dataFolder);
    for (const char* event :
         {R"(ui_click {"btn_name":"start_new_game"})", R"(ui_click {"btn_name":"weapon_claw_hammer"})",
          R"(level_start {"level_id":"weapon_claw_hammer","wave_num":"0"})",
          R"(level_lose {"level_id":"weapon_claw_hammer","wave_num":"3"})"})
        EXPECT_THAT(events, Contains(event).Times(1));
    // No count here, since the turn is ended many times.
    EXPECT_THAT(events, Contains(R"(ui_click {"btn_name":"end_turn_btn"})"));
}

TEST_F(RunScenario, LongRunWithAMightyWeaponMeetsFiveBossesAndWinsOnce)
{
    Launch();
    player.StartNewGame();
    SkillManager::Instance()->OverrideBaseClickDamage(5000, 5000);
    // The condition is never met, so play goes on until the run ends by itself.
    player.PlayUntil([] { return false; });

    EXPECT_EQ(CountLogged("Victory! All scripted invaders are defeated."), 5);
    EXPECT_THAT(AnalyticsLines(dataFolder), Contains(StartsWith("level_win")).Times(1));
    EXPECT_THAT(AnalyticsLines(dataFolder), Not(Contains(StartsWith("level_lose"))));
}

TEST_F(RunScenario, APauseHoldsTheSlowMotionAndQuittingFromItIsNoLoss)
{
    Launch();
    player.StartNewGame();
    player.TakeOpeningPick();
    player.ClearWave();
    TapPath("PauseButton");
    // Long enough for the slow motion to have ended if it were not held. Its end must not set the
    // time going again under the pause.
    Wait(3);
    EXPECT_EQ(Time::Scale(), 0);
    TapPath("PausePanel/Continue");
    player.ClearWave();
    TapPath("PauseButton");
    TapPath("SaveAndQuit");
    player.WaitFor(Player::Prompt::Menu);

    EXPECT_EQ(Time::Scale(), 1);
    // ClearWave has run twice, but just one clear may have been logged by the time the menu is
    // back.
    EXPECT_EQ(CountLogged("Wave cleared"), 1);
    EXPECT_THAT(AnalyticsLines(dataFolder), Contains(R"(ui_click {"btn_name":"setting_quit_btn"})").Times(1));
    EXPECT_THAT(AnalyticsLines(dataFolder), Not(Contains(StartsWith("level_lose"))));
}

TEST_F(RunScenario, ARestartKeepsNothingOfTheRunButItsWeapon)
{
    // Collects what a restart has to reset, together with the weapon it has to keep, in one tuple
    // that can be compared at once. Calls are comparable only at the same stage of a run, here
    // both before the opening pick.
    const auto standing = [this] {
        const GameSaveData now = SaveGameManager::Capture();
        return std::tuple(now.weapon->selectedWeaponId, now.wave->wavesSpawned, now.shop->coins, now.click->remaining,
                          now.enhancements->acquiredEnhancements, Look().WithComponent("PotionInventorySlot").size(),
                          Look().ByPath("Readout/Damage")->text, Time::Scale());
    };
    Launch("MainMenu");
    player.StartNewGame(Player::Weapon::ClawHammer);
    const auto fresh = standing();

    player.TakeOpeningPick();
    // Moves the run away from its fresh state, so that anything the restart left behind would show
    // in the comparison.
    EnhancementManager::Instance()->RestoreSaveData(
        {{"ClickCapacityEnhance", "DamageCapacityEnhance", "PotionInventoryCapacityEnhance"}});
    player.ClearWave();
    // Read before the restart, which must not write to the save.
    const std::string save = dataFolder.Read("save.json");
    TapPath("PauseButton");
    // The restart has to fall into the time when the clear is still pending, so that a clear
    // carried over into the new run would be caught.
    ASSERT_TRUE(HumanManager::Instance()->IsWaveClearPending());
    TapText("Restart Run");
    player.WaitFor(Player::Prompt::OpeningPick);

    EXPECT_EQ(standing(), fresh);
    EXPECT_EQ(dataFolder.Read("save.json"), save);
    EXPECT_THAT(AnalyticsLines(dataFolder), Not(Contains(StartsWith("level_lose"))));
}

TEST_F(RunScenario, ThePickedWeaponSetsTheClickDamage)
{
    for (const Player::Weapon weapon : {Player::Weapon::FruitKnife, Player::Weapon::ClawHammer}) {
        Launch("MainMenu");
        player.StartNewGame(weapon);
        // The enum value serves as the index into the weapon list, so the two must keep the same
        // order.
        const WeaponDefinition& picked = *WeaponManager::Instance()->Weapons().at(std::size_t(weapon));
        EXPECT_TRUE(Look().Shows(picked.DamageText()));
        // Of these two weapons, the hammer ignores armor and the knife does not.
        EXPECT_EQ(SkillManager::Instance()->GetWeaponIgnoreArmor(), weapon == Player::Weapon::ClawHammer);
    }
}

} // namespace
} // namespace tapgrove

/*
 * Checks what of a run, and of the chosen language, is still there after the game is launched
 * again. A test either plays until the game has saved, or writes a save by hand, then launches,
 * presses Continue through the player and compares the live managers and the screen with what was
 * saved. The data folder outlives a second Launch within a test, which is how leaving and
 * reopening the game is played here.
 */
#include "engine/platform/Prefs.h"
#include "game/match/run/HumanManager.h"
#include "game/match/save/SaveFormat.h"
#include "game/match/save/SaveGameManager.h"
#include "game/progression/skills/SkillManager.h"
#include "game/progression/weapons/WeaponManager.h"
#include "playtest/Player.h"
#include "support/ScenarioTest.h"

#include <gmock/gmock.h>

namespace tapgrove {
namespace {

class ContinueScenario : public ScenarioTest {
protected:
    // Both files have to be in place before the launch. The preferences name Gameplay as the last
    // scene, so the menu is entered as if a run had been left there.
    void ContinueFrom(std::string_view save)
    {
        dataFolder.Write("prefs.json", R"({"Save_LastScene": "Gameplay"})");
        dataFolder.Write("save.json", save);
        Launch("MainMenu");
        player.Continue();
    }

    // Joins the hover texts of all objects on screen, one per line, so that a test can look for a
    // piece of text without knowing which object carries it.
    std::string Hovers() const
    {
        std::string hovers;
        for (const ScreenObject& seen : Look().objects)
            hovers += seen.hover + "\n";
        return hovers;
    }

    Player player{*this};
};

TEST_F(ContinueScenario, LongRunIntoRoundTwoIsFoundAsItWasSaved)
{
    Launch();
    player.StartNewGame(Player::Weapon::FruitKnife);
    player.WaitFor(Player::Prompt::OpeningPick);
    Tap(Look().WithComponent("SkillChoiceOptionWidget").at(0));
    // How hard round 1 is must not decide this test.
    SkillManager::Instance()->OverrideBaseClickDamage(25, 25);
    player.PlayUntil([] { return HumanManager::Instance()->CurrentRound() == 2; });
    // Read as soon as round 2 is reached. This text is the reference for the second launch, so
    // nothing may be played between here and that launch.
    const std::string file = dataFolder.Read("save.json");
    const GameSaveData saved = SaveFormat::Parse(file);
    ASSERT_EQ(saved.human->currentRound, 2);
    ASSERT_EQ(saved.skills->inventorySkills.size(), 1u);
    ASSERT_EQ(saved.enhancements->acquiredEnhancements.size(), 1u);
    // The pattern has to match the whole string: the date and time may hold any characters between
    // their separators, but the fraction needs exactly seven digits before the Z.
    EXPECT_THAT(Prefs::GetString("Save_LastTime"), testing::MatchesRegex(R"(....-..-..T..:..:..\.[0-9]{7}Z)"));

    Launch();
    player.Continue();
    GameSaveData found = SaveGameManager::Capture();
    // A fresh capture has a time of its own, so the saved one is copied in. Everything else must
    // then come out as the same text, character for character.
    found.timestampUtc = saved.timestampUtc;
    EXPECT_EQ(SaveFormat::Write(found), file);
    EXPECT_EQ(player.Humans().size(), saved.humans.size());
    EXPECT_EQ(Look().WithComponent("SkillInventoryCard").size(), 1u);

    // The click damage is raised again so that the continued run gets through round 2 quickly.
    // Reaching round 3 must write a new save, with two rounds completed.
    SkillManager::Instance()->OverrideBaseClickDamage(500, 500);
    player.PlayUntil([] { return HumanManager::Instance()->CurrentRound() == 3; });
    EXPECT_EQ(SaveFormat::Parse(dataFolder.Read("save.json")).human->roundsCompleted, 2);
}

TEST_F(ContinueScenario, AHandWrittenSaveLoads)
{
    // An older version number, sections left out and a trait name that does not exist: the save
    // must load all the same, and the mismatch is merely logged.
    ContinueFrom(R"({"saveVersion": 1, "lastScene": "Gameplay",
        "human": {"currentRound": 3, "roundsCompleted": 2},
        "wave": {"wavesSpawned": 2},
        "weapon": {"selectedWeaponId": "claw_hammer"},
        "shop": {"coins": 123},
        "click": {"remaining": 3, "nightRestore": 2, "initialClicks": 5},
        "environment": {"objects": [
            {"type": "Camp", "specialType": 1, "scale": {"x": 1, "y": 1, "z": 1}},
            {"type": "ResourceTree", "position": {"x": -5, "y": 1}, "current": 3, "max": 7}]},
        "humans": [{"templateType": "Lumberjack", "position": {"x": 3, "y": -1}, "hp": 250, "maxHp": 300,
                    "traitTypes": ["CampHealTrait", "NoSuchTrait"]}]})");

    EXPECT_TRUE(Logged("Save version mismatch. Expected 2, got 1."));
    EXPECT_TRUE(Look().ByText("123"));
    EXPECT_EQ(WeaponManager::CurrentWeapon()->WeaponId(), "claw_hammer");
    // 250/300 is the human's hp and maxHp, and 3/7 the current and max of the tree.
    for (const char* piece : {"250/300", "returning to camp", "3/7"})
        EXPECT_THAT(Hovers(), testing::HasSubstr(piece));
    int taps = 0;
    // TapHuman returns false once no further tap can be made, so the loop counts the clicks left.
    // The save has 3 remaining, not the 5 it names as initial.
    while (player.TapHuman())
        ++taps;
    EXPECT_EQ(taps, 3);
    TapText("Next Wave");
    // Two waves were already spawned in the save, so the next one is day 3.
    EXPECT_TRUE(WaitUntil([this] { return Look().Shows("Day 3"); }, 3));
}

TEST_F(ContinueScenario, ASkillSavedByItsNumberComesBackAsACardThatSells)
{
    // 15 is the Tap Jar, which sells for 8.
    ContinueFrom(R"({"saveVersion": 2, "lastScene": "Gameplay",
        "human": {"currentRound": 1},
        "wave": {"wavesSpawned": 1},
        "shop": {"coins": 30},
        "click": {"remaining": 3, "nightRestore": 2, "initialClicks": 5},
        "skills": {"ownedSkills": [{"id": "15", "count": 1}], "inventorySkills": [{"id": "15", "count": 1}],
                   "purchasedSkills": ["15"]},
        "environment": {"objects": [
            {"type": "Camp", "specialType": 1, "scale": {"x": 1, "y": 1, "z": 1}},
            {"type": "ResourceTree", "position": {"x": -5, "y": 1}, "current": 7, "max": 7}]},
        "humans": [{"templateType": "Lumberjack", "position": {"x": 3, "y": -1}, "hp": 250, "maxHp": 300}]})");

    // These are copies of what was on screen at this moment. The first is used for the tap and
    // again for the drag, which therefore starts from the place the card had here.
    const std::vector<ScreenObject> cards = Look().WithComponent("SkillInventoryCard");
    ASSERT_EQ(cards.size(), 1u);
    Tap(cards[0]);
    EXPECT_TRUE(Look().ByText("Tap Jar"));
    TapPath("CardFocus");
    Drag(cards[0], *Look().ByPath("SellBin"));
    Wait(1.5);
    EXPECT_TRUE(Look().WithComponent("SkillInventoryCard").empty());
    // 30 coins from the save and 8 for the sale make 38.
    EXPECT_TRUE(Look().ByText("38"));
    // The card leaving the screen is not enough: the skill must also be gone from the owned count,
    // or its effect could outlast the sale.
    EXPECT_EQ(SkillManager::Instance()->GetOwnedCountTotal(SkillId::ClickCarryOver), 0);
}

TEST_F(ContinueScenario, AbsurdCountsAndPlacesStillGiveANightThatEnds)
{
    // Counts sit at the ends of the 32-bit range, the coins lie beyond what a float can hold, and
    // places are close to its limit. The test does not say which values these become, just that a
    // human can still be tapped and that the night gives way to another turn.
    ContinueFrom(R"({"saveVersion": 2,
        "human": {"currentRound": -2147483648, "roundsCompleted": 2147483647},
        "wave": {"wavesSpawned": 2147483647, "totalWaves": 2147483647},
        "shop": {"coins": 1e99},
        "click": {"remaining": 2147483647, "nightRestore": 2147483647, "initialClicks": 2147483647,
                  "baseInitialClicks": 2147483647, "additionalClickCap": 2147483647},
        "skills": {"ownedSkills": [{"id": "BaseDamageBoost", "count": 2147483647}, {"id": "Flight", "count": -1}],
                   "inventorySkills": [{"id": "BaseDamageBoost", "count": 2147483647}]},
        "environment": {"objects": [
            {"type": "Camp", "position": {"x": 1e30}, "rotation": {"z": 1e38}, "scale": {"x": 1e30, "y": 1e30}},
            {"type": "Mineral", "position": {"x": -1e9, "y": 1e9}, "current": 2147483647, "max": 2147483647}]},
        "humans": [{"templateIndex": 1, "position": {"x": 1e38, "y": -1e38}, "hp": 2147483647, "maxHp": 2147483647,
                    "armor": 2147483647, "penaltyApplied": 2147483647, "traitTypes": ["MinerArmorTrait"],
                    "bossTemplate": "../../project"}]})");
    EXPECT_TRUE(player.TapHuman());
    player.EndTurn();
    player.WaitFor(Player::Prompt::Turn);
}

TEST_F(ContinueScenario, AKillBetweenTheSaveAndThePreferencesLosesNoRun)
{
    Launch("MainMenu");
    player.StartNewGame();
    player.TakeOpeningPick();
    // Puts back the scene name from before the run, as if the game had died after writing the save
    // but before storing the preferences.
    Prefs::SetString("Save_LastScene", "MainMenu");

    Launch("MainMenu");
    // Makes sure the stale name is what the second launch really sees. Otherwise Continue would
    // succeed without testing anything.
    ASSERT_EQ(SaveGameManager::GetLastSavedScene(), "MainMenu");
    player.Continue();
    EXPECT_FALSE(player.Humans().empty());
}

TEST_F(ContinueScenario, RightAfterPickingAWeaponContinueReturnsToTheMenu)
{
    Launch("MainMenu");
    player.StartNewGame(Player::Weapon::FruitKnife);
    // Launched again before the opening pick is made, so a weapon has been chosen but no run is
    // under way to return to.
    Launch("MainMenu");
    TapText("Continue");
    Wait(0.5);
    EXPECT_TRUE(Logged("HumanManager instance not found when applying save data."));
    EXPECT_EQ(WeaponManager::CurrentWeapon()->WeaponId(), "fruit_knife");
    // Continue must leave a menu that still works, so a new game is started from it.
    player.StartNewGame();
}

TEST_F(ContinueScenario, TheLanguageSurvivesARestart)
{
    Launch();
    player.WaitFor(Player::Prompt::Menu);
    TapText("Language");
    TapText("简体中文");
    TapText("返回");

    Launch();
    player.WaitFor(Player::Prompt::Menu);
    // The second launch is steered by the Chinese label alone, so the tap already depends on the
    // language having been kept.
    TapText("新游戏");
    Wait(0.5);
    EXPECT_TRUE(Look().Shows("水果刀"));
}

} // namespace
} // namespace tapgrove

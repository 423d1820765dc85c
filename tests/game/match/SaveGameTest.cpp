/*
 * Saves running games and continues them, in the same scene or after a restart, and compares what
 * comes back. Data goes from the run through Capture into save.json, or straight from a capture or
 * a hand-written GameSaveData into ApplyLoadedGame. The central rule is that a loaded human
 * already includes its bonuses, traits and penalties, so loading must not apply them again.
 * Calling a wave writes the save by itself, which several tests rely on.
 */
#include "SmallRun.h"
#include "engine/localization/Localization.h"
#include "engine/platform/Files.h"
#include "game/match/save/SaveFormat.h"
#include "game/match/save/SaveGameManager.h"
#include "game/progression/enhancements/HealthCapacityReduceEnhanceBehaviour.h"
#include "game/progression/skills/SkillManager.h"
#include "game/units/traits/TraitContainer.h"

#include <cerrno>

namespace tapgrove {
namespace {

class SaveGame : public SmallRun {
protected:
    // Reads the file afresh on every call, so two calls can see two different saves.
    GameSaveData Saved() const { return SaveFormat::Parse(dataFolder.Read("save.json")); }

    /// As in a later launch of the app.
    void Continue(std::string_view rounds, const GameSaveData& data)
    {
        Restart();
        // The managers have to exist before the data is applied to them. The rounds need not be
        // those the save was made with, which lets a test change the plan between launches.
        Begin(rounds);
        SaveGameManager::ApplyLoadedGame(data);
        Frames(3);
    }

    // Puts the humans alone into an otherwise default save, so that time stamps and other records
    // cannot make two texts differ.
    static std::string HumansOf(const GameSaveData& data) { return SaveFormat::Write({.humans = data.humans}); }
};

// The first wave is empty and the second is the boss wave, with a queen on fixed health and a
// miner as her companion.
constexpr std::string_view BossRound = R"([{"waveSizes": [0], "roundMaxHPBonus": 10, "roundArmorBonus": 2,
    "bossWave": {"enabled": true, "spawnCount": 2, "slots": [
        {"humanMode": "SpecificTemplate", "specificTemplate": "units/bosses/JamQueen", "customName": "Her Majesty",
         "overrideStats": true, "overrideMaxHP": 300, "traitMode": "ManualSelection",
         "manualTraits": ["BerryFortitude", "BirthBossTrait"]},
        {"humanMode": "SpecificTemplate", "specificTemplate": "units/Miner", "traitMode": "ManualSelection",
         "manualTraits": ["MinerArmor"]}]}}])";

TEST_F(SaveGame, EvenAWaveOfOneIsSavedWithItsRefilledClicks)
{
    Begin(R"([{"waveSizes": [1]}])");
    // One click is left before the wave. Reading 5 from the file shows that it was written after
    // the refill, and one human that it was written after the arrival.
    clicks->ResetClicks(1);
    SpawnWave();
    EXPECT_EQ(Saved().click->remaining, 5);
    EXPECT_EQ(Saved().humans.size(), 1u);
}

TEST_F(SaveGame, AFailedWriteAndAFinishedRunLeaveThePreviousSave)
{
    Begin(R"([{"waveSizes": [1]}])");
    SpawnWave();
    const std::string previous = dataFolder.Read("save.json");
    // Makes the running game differ from the file, so that a write that went through would be
    // noticed.
    clicks->TryConsumeOne();

    for (const Files::Step failing :
         {Files::Step::Create, Files::Step::Write, Files::Step::Sync, Files::Step::Rename}) {
        // Fails one step at a time with "no space left". Whichever step it is, the error is
        // reported and the old file stays whole.
        Files::InjectFaults([failing](Files::Step step, const std::string&) { return step == failing ? ENOSPC : 0; });
        SaveGameManager::SaveGame();
        EXPECT_TRUE(TakeError("save.json"));
        EXPECT_EQ(dataFolder.Read("save.json"), previous);
    }

    // With the faults still in place, they and not the lost run would be what keeps the file
    // unchanged.
    Files::InjectFaults({});
    run->HandleAllResourcesDepleted();
    SaveGameManager::SaveGame();
    EXPECT_EQ(dataFolder.Read("save.json"), previous);
}

TEST_F(SaveGame, HumansComeBackExactlyHoweverOftenTheGameIsContinued)
{
    Begin(BossRound);
    SpawnWave();
    SpawnWave();
    Wait(2);
    // Health below the maximum shows that loading does not heal.
    Humans().front()->TakeDamage(50);
    Humans().back()->TakeDamage(3);
    const GameSaveData original = SaveGameManager::Capture();
    const int baseMaxHP = TraitContainer::Of(*Humans().front()).BaseMaxHP();
    // 620 is twice the sum of the authored 300 and the round's 10. Applying the bonus or the
    // traits once more on loading would move it.
    ASSERT_EQ(original.humans.at(0).maxHp, 620);
    EXPECT_TRUE(original.humans.at(1).bossTemplate.empty() && original.humans.at(1).bossName.empty());

    for (int launch = 0; launch < 3; ++launch) {
        // Later launches start from a capture of the continued game, so even a small drift would
        // add up and be seen.
        Continue(BossRound, launch == 0 ? original : SaveGameManager::Capture());
        EXPECT_EQ(HumansOf(SaveGameManager::Capture()), HumansOf(original));
    }
    HumanBase& queen = *Humans().front();
    EXPECT_EQ(queen.BossLook(), "JamQueen");
    EXPECT_TRUE(queen.GetHoverInfo().starts_with("Her Majesty"));
    EXPECT_EQ(TraitContainer::Of(queen).BaseMaxHP(), baseMaxHP);

    // A clone made after loading must take over the finished values, not have them raised a second
    // time.
    const HumanBase* clone = queen.TryReproduceAtCamp();
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->GetMaxHP(), 620);
    EXPECT_EQ(clone->GetArmorValue(), queen.GetArmorValue());
}

TEST_F(SaveGame, AContinuedBossIsNamedInTheSelectedLanguage)
{
    Begin(
        R"([{"waveSizes": [0], "bossWave": {"enabled": true, "slots": [{"customNameLocalized": "boss.jam_queen"}]}}])");
    SpawnWave();
    // The empty first wave clears itself, so waiting is enough to reach the boss.
    Wait(2);
    ASSERT_TRUE(Humans().at(0)->GetHoverInfo().starts_with("Jam Queen"));

    Localization::Select(*Localization::FindLocale("zh-Hans"));
    // The language changed after the save was written, so the name can only follow if the save
    // carries its key.
    SaveGameManager::ApplyLoadedGame(Saved());
    EXPECT_TRUE(Humans().at(0)->GetHoverInfo().starts_with("果酱女王"));
}

TEST_F(SaveGame, AContinuedBossWaveCountsAsOneAndEndsTheRound)
{
    Continue(BossRound, {.human = HumanData{1, 0},
                         .wave = WaveData{.wavesSpawned = 2, .isBossWaveActive = true},
                         .skills = SkillSaveData{.ownedSkills = {{"ClickCapacityBoss", 1}}},
                         .humans = {{.templateType = "Miner", .hp = 5, .maxHp = 5}}});
    EXPECT_GT(clicks->AdditionalClickCap(), 0);
    ClearWave();
    EXPECT_TRUE(Logged("Victory! All rounds completed."));
    EXPECT_FALSE(Logged("Skipping shop flow."));
}

TEST_F(SaveGame, ABossSavedBeforeItsRoundWasMadeLongerStillClosesTheRound)
{
    // By the present plan wave 2 is an ordinary one with a shop and the boss would be third, yet
    // the save has its boss standing at 2. The run must still reach its victory within two clears.
    Continue(R"([{"waveSizes": [1, 1], "shopWaveIndices": [2], "bossWave": {"enabled": true}}])",
             {.human = HumanData{1, 0},
              .wave = WaveData{.wavesSpawned = 2, .isBossWaveActive = true},
              .humans = {{.templateType = "Miner", .hp = 5, .maxHp = 5}}});
    ClearWave();
    ClearWave();
    EXPECT_TRUE(Logged("Victory! All rounds completed."));
}

TEST_F(SaveGame, SavedHumansAreFoundByIndexOrTypeAndClamped)
{
    // Template 2 is the BerryPicker, and a valid index wins over the type. Its maximum is 100 - 40
    // = 60, which also cuts the 999 down. Index 7 does not exist, so the type decides. The unknown
    // type and the human with negative health are left out. Round 99 becomes the only round there
    // is, and without a wave record the wave counts as 1.
    Continue(
        R"([{"waveSizes": [1, 1]}])",
        {.human = HumanData{99, 0},
         .enhancements = EnhancementSaveData{{"HealthCapacityReduceEnhance"}},
         .humans = {{.templateType = "Miner", .templateIndex = 2, .hp = 999, .baseMaxHp = 100, .penaltyApplied = 40},
                    {.templateType = "Miner", .templateIndex = 7, .hp = 4, .maxHp = 9, .armor = 3},
                    {.templateType = "Dragon", .hp = 9, .maxHp = 9},
                    {.templateType = "Miner", .hp = -2, .maxHp = 9}}});
    // Taken from the game so that the test holds when the amount is retuned. The new base is the
    // maximum plus this penalty, 60 or 9 plus the amount, since taking it off again must give the
    // same maximum.
    const int penalty = HealthCapacityReduceEnhanceBehaviour::CurrentPenalty();
    ASSERT_GT(penalty, 0);

    std::vector<std::string> humans;
    for (const HumanState& human : run->CaptureHumanStates())
        humans.push_back(
            fmt::format("{} {}/{} of {}, {}", human.templateType, human.hp, human.maxHp, human.baseMaxHp, human.armor));
    EXPECT_EQ(humans, (std::vector<std::string>{fmt::format("BerryPicker 60/60 of {}, 0", 60 + penalty),
                                                fmt::format("Miner 4/9 of {}, 3", 9 + penalty)}));
    EXPECT_EQ(run->CurrentRound(), 1);
    EXPECT_EQ(waves->WavesSpawned(), 1);
}

} // namespace
} // namespace tapgrove

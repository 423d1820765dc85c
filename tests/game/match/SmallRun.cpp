/*
 * Builds the small run from a single JSON text and gives tests a few verbs to call waves, kill
 * humans and wait for the outcome. Begin must come first, because it fills the references that the
 * others use.
 */
#include "SmallRun.h"

namespace tapgrove {

void SmallRun::Begin(std::string_view rounds, std::string_view more)
{
    // Doubled braces are literal ones for fmt; the two single pairs take `rounds` and `more`. A
    // comma stands before the second, so `more` must hold at least one field.
    Content::Spawn(fmt::format(R"([
        {{"name": "Run", "components": {{
            "HumanManager": {{"rounds": {}, {}}},
            "WaveManager": {{"humanTemplates": ["units/Lumberjack", "units/Miner", "units/BerryPicker"]}},
            "ClickManager": {{}}, "SlowMotionManager": {{}},
            "TraitManager": {{"enableResourceAnnihilatorTrait": false}}}}}},
        {{"include": "gameplay/Progression"}},
        {{"name": "Reward", "components": {{"BossEnhancementRewardPanel": {{}}}}}},
        {{"name": "Result", "components": {{"GameResultPanelController": {{"fadeToBlackOnShow": false}}}}}},
        {{"name": "Tree", "tag": "Tree", "position": [5, 0], "components": {{"ResourceTree": {{"maxHealth": 99}}}}}},
        {{"name": "Mineral", "tag": "Mineral", "position": [-5, 0], "components": {{"Mineral": {{"maxHealth": 99}}}}}},
        {{"name": "Bush", "tag": "BerryBush", "position": [0, 4], "components": {{"BerryBush": {{"maxBerries": 99}}}}}}
    ])",
                               rounds, more));
    run = HumanManager::Instance();
    waves = run->GetWaveManager();
    clicks = ClickManager::Instance();
    Frames(3);
}

void SmallRun::SpawnWave()
{
    run->AdvanceWaveFromButton();
    // A failed assertion leaves only this function, and the calling test goes on.
    ASSERT_TRUE(WaitUntil([this] { return !run->IsWaveSpawning(); }));
}

std::vector<HumanBase*> SmallRun::Humans() const
{
    std::vector<HumanBase*> humans;
    run->ForEachLivingHuman([&](HumanBase& human) { humans.push_back(&human); });
    return humans;
}

void SmallRun::KillAll() const
{
    run->ForEachLivingHuman([](HumanBase& human) { human.TakeLethalDamage(); });
}

void SmallRun::ClearWave()
{
    KillAll();
    // A clear may lead straight into the next wave, so both flags have to be down before the field
    // counts as settled.
    ASSERT_TRUE(WaitUntil([this] { return !run->IsWaveClearPending() && !run->IsWaveSpawning(); }));
}

} // namespace tapgrove

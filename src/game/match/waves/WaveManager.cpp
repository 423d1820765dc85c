/*
 * Keeps the progress of a round: which waves it has, how many have started, and whether a boss or
 * a shop comes next. ApplyRoundSettings copies the settings or the defaults, and the queries then
 * compare wavesSpawned with those copies. The boss wave counts as one wave after the normal ones.
 * On a load, ApplySaveData sets the progress first, and ApplyRoundSettings then limits it to the
 * round's length.
 */
#include "game/match/waves/WaveManager.h"

#include "engine/content/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "game/match/waves/RoundSettings.h"
#include "game/units/humans/HumanBase.h"

namespace tapgrove {

void WaveManager::Describe(Fields<WaveManager>& fields)
{
    fields.Add("humanTemplates", &WaveManager::humanTemplates);
    fields.Add("camp", &WaveManager::camp);
    fields.Add("campSpawnPivot", &WaveManager::campSpawnPivot);
    fields.Add("campCenterTolerance", &WaveManager::campCenterTolerance);
    fields.Add("spawnArea", &WaveManager::spawnArea);
    fields.Add("defaultWaveSizes", &WaveManager::defaultWaveSizes);
    fields.Add("defaultShopWaveIndices", &WaveManager::defaultShopWaveIndices);
    fields.Add("spawnRadius", &WaveManager::spawnRadius);
    fields.Add("minAngleSeparation", &WaveManager::minAngleSeparation);
    fields.Add("spawnInterval", &WaveManager::spawnInterval);
    fields.Add("spawnClearRadius", &WaveManager::spawnClearRadius);
    fields.Add("spawnBlockerMask", &WaveManager::spawnBlockerMask);
    fields.Add("maxSpawnTries", &WaveManager::maxSpawnTries).Range(1, 20);
    fields.Add("wavesSpawned", &WaveManager::wavesSpawned);
}

void WaveManager::ApplyRoundSettings(const RoundSettings* settings, bool preserveWaveProgress)
{
    waveSizes = settings && !settings->waveSizes.empty() ? settings->waveSizes : defaultWaveSizes;
    shopWaveIndices =
        settings && !settings->shopWaveIndices.empty() ? settings->shopWaveIndices : defaultShopWaveIndices;
    bossWaveSettings = settings ? settings->bossWave : BossWaveSettings();
    // Clamp comes first so that the wave's own slots are in order should the pool draw nothing.
    bossWaveSettings.Clamp();
    bossWaveSettings.ApplyPresetPool();

    if (!preserveWaveProgress) {
        wavesSpawned = 0;
        bossWaveActive = false;
    } else if (TotalWaves() > 0) {
        // With five normal waves and a boss, a saved count of 9 becomes 6, which reads as a
        // finished round.
        wavesSpawned = std::clamp(wavesSpawned, 0, TotalWaves());
    }
}

bool WaveManager::HasMoreWaves() const
{
    if (IsRoundComplete())
        return false;
    const bool hasTemplate = FirstTemplate() != nullptr;
    if (wavesSpawned < NormalWaveCount())
        return hasTemplate;
    // The normal waves have all started, so the boss wave is due. It needs one slot that can yield
    // a human; a specific template counts in either mode, because ChooseTemplate can fall back on
    // it.
    return std::any_of(bossWaveSettings.slots.begin(), bossWaveSettings.slots.end(), [&](const BossWaveSlot& slot) {
        return slot.specificTemplate || (slot.humanMode == BossHumanMode::RandomRoundTemplate && hasTemplate);
    });
}

const HumanBase* WaveManager::FirstTemplate() const
{
    for (const Template<HumanBase>& human : humanTemplates) {
        if (human)
            return human;
    }
    return nullptr;
}

bool WaveManager::ShouldOfferShop(int completedWaveNumber) const
{
    if (completedWaveNumber > NormalWaveCount())
        return BossWaveEnabled();
    // With five waves and shops after 2, 4 and 5, wave 4 gives true and wave 3 false. A number
    // below 1 is taken as wave 1.
    return !waveSizes.empty() &&
           std::count(shopWaveIndices.begin(), shopWaveIndices.end(), std::max(1, completedWaveNumber)) > 0;
}

void WaveManager::SetCampReference(SceneObject* campObject)
{
    camp = campObject;
    // A doomed pivot is that of a camp which this one replaces.
    if (campObject && (!campSpawnPivot || campSpawnPivot->IsDoomed()))
        campSpawnPivot = campObject->FindChild("Pivot");
}

void WaveManager::SetSpawnArea(SpriteRenderer* area)
{
    spawnArea = area;
}

Vec2 WaveManager::GetCampSpawnPivotPosition() const
{
    if (campSpawnPivot)
        return campSpawnPivot->Position();
    return camp ? camp->Position() : Owner().Position();
}

void WaveManager::ApplySaveData(const WaveData& record)
{
    // Stops a wave that is still being placed, so that it adds no more humans to the loaded state.
    StopAllRoutines();
    bossWaveActive = record.isBossWaveActive;
    wavesSpawned = std::max(0, record.wavesSpawned);
    Log::Info("wavespawned is {}", wavesSpawned);
}

void WaveManager::EnsureWaveCountForExistingHumans()
{
    wavesSpawned = std::max(1, wavesSpawned);
}

} // namespace tapgrove

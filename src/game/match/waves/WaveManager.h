#pragma once

#include "engine/scene/LayerMask.h"
#include "engine/scene/SceneObject.h"
#include "game/match/save/SaveRecords.h"
#include "game/match/waves/BossWaveSettings.h"

namespace tapgrove {

class HumanManager;
class SpriteRenderer;
struct RoundSettings;

/// The wave spawner: it knows the waves of the current round, and places their humans on a ring round the camp.
class WaveManager : public Component {
public:
    static void Describe(Fields<WaveManager>& fields);

    void OnCreate() override { ApplyRoundSettings(nullptr, false); }

    /// Without settings the authored defaults apply. The round's boss presets are drawn here.
    void ApplyRoundSettings(const RoundSettings* settings, bool preserveWaveProgress);

    /// The waves started in this round.
    int WavesSpawned() const { return wavesSpawned; }
    int TotalWaves() const { return NormalWaveCount() + (BossWaveEnabled() ? 1 : 0); }
    int TotalWaveCount() const { return TotalWaves(); }
    bool IsRoundComplete() const { return wavesSpawned >= TotalWaves(); }
    bool HasMoreWaves() const;
    /// Whether the shop, or the boss reward, follows a wave. Waves are counted from 1.
    bool ShouldOfferShop(int completedWaveNumber) const;

    bool BossWaveEnabled() const { return bossWaveSettings.enabled; }
    /// The last wave started is the boss wave.
    bool IsBossWaveActive() const { return bossWaveActive; }
    std::string ActiveBossName() const { return bossWaveSettings.DisplayName(); }

    /// Starts placing the next wave, and saves the game once it stands. False when no wave can be started.
    bool SpawnNextWave(HumanManager& owner);
    bool IsSpawning() const { return spawning; }
    const std::vector<Template<HumanBase>>& HumanTemplates() const { return humanTemplates; }

    void SetCampReference(SceneObject* campObject);
    void SetSpawnArea(SpriteRenderer* area);
    Vec2 GetCampSpawnPivotPosition() const;
    Vec2 GetCampCenterPosition() const { return GetCampSpawnPivotPosition(); }
    /// A free spot on the ring, at a random angle.
    Vec2 GetSpawnPositionNearCamp() const;

    /// The round's settings are to be applied after it, with the progress preserved.
    void ApplySaveData(const WaveData& record);
    /// Humans on the field mean that a wave was spawned, whatever the save says.
    void EnsureWaveCountForExistingHumans();

private:
    using Templates = std::vector<const HumanBase*>;

    int NormalWaveCount() const { return static_cast<int>(waveSizes.size()); }
    const HumanBase* FirstTemplate() const;
    Templates AllowedTemplates() const;
    const HumanBase* ChooseTemplate(const BossWaveSlot* slot, const Templates& allowed) const;
    Routine PlaceWave(int count, Ref<HumanManager> owner);
    Vec2 FindSpawnPosition(Vec2 center, float preferredAngle) const;
    float FacingAt(Vec2 spot) const;

    std::vector<Template<HumanBase>> humanTemplates;
    Ref<SceneObject> camp;
    Ref<SceneObject> campSpawnPivot;
    /// In the spawn area's pixels.
    float campCenterTolerance = 200;
    Ref<SpriteRenderer> spawnArea;
    std::vector<int> defaultWaveSizes{1, 1, 2, 2, 3};
    std::vector<int> defaultShopWaveIndices{2, 4, 5};
    float spawnRadius = 1.5f;
    float minAngleSeparation = 30;
    float spawnInterval = 0.2f;
    float spawnClearRadius = 0.35f;
    LayerMask spawnBlockerMask;
    int maxSpawnTries = 8;

    int wavesSpawned = 0;
    std::vector<int> waveSizes;
    std::vector<int> shopWaveIndices;
    BossWaveSettings bossWaveSettings;
    bool bossWaveActive = false;
    bool spawning = false;
};

} // namespace tapgrove

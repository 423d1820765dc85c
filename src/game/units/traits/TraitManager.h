#pragma once

#include "engine/scene/SceneSingleton.h"
#include "game/units/traits/BossTraitId.h"
#include "game/units/traits/HumanTrait.h"

#include <array>

namespace tapgrove {

struct RoundSettings;

/// Owns the one object of each trait and hands traits out. Unless `forceReassign` is set, a human that already has a
/// trait keeps what it has.
class TraitManager : public SceneSingleton<TraitManager> {
public:
    static void Describe(Fields<TraitManager>& fields);

    void Validate() override;
    void OnCreate() override;

    /// Takes the round's rules for how many traits a human draws.
    void ApplyRoundSettings(const RoundSettings* settings);

    /// From the enabled traits. A target count never exceeds the round's limit.
    void AssignRandomTraits(HumanBase* human, bool forceReassign);
    void AssignRandomTraits(HumanBase* human, int targetTraitCount, bool forceReassign);
    /// From all traits.
    void AssignBossRandomTraits(HumanBase* human, bool forceReassign);
    void AssignBossRandomTraits(HumanBase* human, int targetTraitCount, bool forceReassign);
    /// Those of them that the human may carry.
    void AssignTraitsById(HumanBase* human, const std::vector<BossTraitId>& ids, bool forceReassign);
    void AssignTraitsByTypeNames(HumanBase* human, const std::vector<std::string>& names, bool forceReassign);

    SharedTrait TryGetTraitTemplate(BossTraitId id) const;
    /// Skips the names that no trait has.
    TraitList FindByTypeNames(const std::vector<std::string>& names) const;
    int DrawTraitCount(int maxAllowed) const;

private:
    static constexpr std::size_t TraitCount = static_cast<std::size_t>(BossTraitId::AllRounder) + 1;

    void InitializeTraits();
    void RegisterTrait(BossTraitId id, SharedTrait trait, bool enableForNormalPool);
    void EnsureTraitWeightList();
    void AssignFromPool(HumanBase* human, const TraitList& pool, std::optional<int> targetCount, bool forceReassign);

    float fertilityBonus = 0.2f;
    int lumberjackChopBonus = 1;
    float minerArmorMultiplier = 2;
    float campHealPercent = 0.5f;
    float campArmorPercent = 0.5f;
    int clickShockDamage = 1;
    float resourceAnnihilatorStatRatio = 0.5f;
    float berryFortitudeMultiplier = 2;
    int lumberjackVengeanceBonus = 2;
    int allRounderBonusDamage = 1;
    int maxTraitsPerHuman = 1;
    /// Entry i is the weight of drawing exactly i traits.
    std::vector<float> traitCountWeights{0, 100};

    bool enableFertilityTrait = true;
    bool enableLumberjackTrait = true;
    bool enableMinerTrait = true;
    bool enableCampHealTrait = true;
    bool enableCampArmorTrait = true;
    bool enableLowResourceTrait = true;
    bool enableClickShockTrait = true;
    bool enableResourceAnnihilatorTrait = true;
    bool enableSkillSabotageTrait = true;
    bool enableLumberjackVengeanceTrait = true;
    bool enableBerryFortitudeTrait = true;
    bool enableGuaranteedBirthTrait = true;
    bool enableAllRounderTrait = true;

    TraitList traits;
    TraitList bossTraits;
    std::array<SharedTrait, TraitCount> traitLookup;
};

} // namespace tapgrove

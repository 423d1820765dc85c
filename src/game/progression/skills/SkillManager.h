#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneSingleton.h"
#include "game/match/save/SaveGameManager.h"
#include "game/progression/catalogue/Catalogue.h"
#include "game/progression/catalogue/Draws.h"
#include "game/progression/skills/ClickDamageSnapshot.h"
#include "game/progression/skills/ForcedSleep.h"
#include "game/progression/skills/SkillCounts.h"
#include "game/progression/skills/SkillDefinition.h"
#include "game/progression/skills/SkillStats.h"

#include <optional>

namespace tapgrove {

class HumanManager;
class IResourceHealthBonusListener;

/// The skill engine: the catalogue, the owned skills, what they add up to, and how that plays out. Each group of
/// operations below has a source file of its own.
class SkillManager : public SceneSingleton<SkillManager> {
public:
    using SkillId = tapgrove::SkillId;
    using SkillRarity = Rarity;
    using SkillOption = tapgrove::SkillOption;
    using ClickDamageSnapshot = tapgrove::ClickDamageSnapshot;
    using Humans = std::vector<Ref<HumanBase>>;

    struct ClickRoll {
        int damage;
        bool isCritical;
    };

    static constexpr int ExecutionOrder = -250;

    static inline Event<> PurchaseMultiplierChanged;
    /// The skills have added their shares. What listeners add is part of the same rebuild.
    static inline Event<> SkillEffectsRebuilt;
    static inline Event<const ClickDamageSnapshot&> ClickDamageStatsChanged;

    static void Describe(Fields<SkillManager>& fields);
    void Validate() override;
    void OnCreate() override;
    void OnStart() override;
    /// A development aid: the T key logs a draw of three offers.
    void OnUpdate() override;

    // The owned skills and the backpack: SkillManager.cpp

    const SkillDefinition* GetDefinition(SkillId id) const { return catalogue.Find(id); }
    /// The owned skill's own copy of its effect, or null.
    SkillBehaviour* TryGetBehaviour(SkillId id) const;
    int GetOwnedCountTotal(SkillId id) const { return ownedSkillCounts.Of(id); }
    /// Without the copies that are disabled for this wave.
    int GetOwnedCountPublic(SkillId id) const;

    /// Adds one copy.
    void ApplySkill(const SkillDefinition* definition);
    void TryApplyPredefinedSkill(SkillId id) { ApplySkill(GetDefinition(id)); }
    void ApplyClickDamageUpgrade() { TryApplyPredefinedSkill(SkillId::BaseDamageBoost); }
    void ApplyCriticalChanceUpgrade() { TryApplyPredefinedSkill(SkillId::CriticalChanceBoost); }
    void ApplyCriticalDamageUpgrade() { TryApplyPredefinedSkill(SkillId::CriticalDamageBoost); }
    void ApplyNightRestoreUpgrade() { TryApplyPredefinedSkill(SkillId::NightRestoreBoost); }
    void ApplyKillRestoreUpgrade() { TryApplyPredefinedSkill(SkillId::KillRestoreBoost); }
    /// Removes one copy; false when there is none.
    bool TryRemoveSkill(const SkillOption& option, bool grantSellPrice);

    void RegisterInventorySkill(SkillId id);
    void UnregisterInventorySkill(SkillId id);
    int GetTotalInventoryCount() const { return inventorySkillCounts.Total(); }
    /// One random copy in the backpack does nothing until the next wave. False when none is left to disable.
    bool TryDisableRandomInventorySkillForCurrentWave();

    SaveGameManager::SkillSaveData CaptureSaveData() const;
    void RestoreSaveData(const SaveGameManager::SkillSaveData& data);

    // Offers: SkillOffers.cpp

    /// Distinct skills by rarity; one even for a count below 1, none when nothing can be offered.
    std::vector<SkillOption> DrawSkillOptions(int count) const;
    /// Null for an empty pool.
    const SkillDefinition* DrawWeightedDefinition(const std::vector<const SkillDefinition*>& pool) const;
    float GetRarityWeight(SkillRarity rarity) const { return weights.Of(rarity); }
    /// Its description has the placeholders as they stand; see `DescribeSkill`.
    static SkillOption CreateOption(const SkillDefinition& definition);
    /// Its description is that of one copy. Empty without a definition.
    SkillOption CreateOptionForInventory(const SkillDefinition* definition);
    /// A card's text for that many copies, in the selected language.
    std::string DescribeSkill(const SkillDefinition& definition, int stackCount);
    /// Pays and adds one copy. False, and nothing changes, for an unknown skill or too few coins.
    bool TryApplySkill(const SkillOption& option);
    bool TryApplySkillFree(const SkillOption& option);
    /// The factor on every price in the shop; 1 without an engine.
    static float CurrentPurchaseMultiplier();

    // The aggregate, for effects, enhancements and the weapon: SkillAggregation.cpp

    void AddFlatDamageBonus(int amount);
    void AddDamageMultiplier(float factor);
    void AddCriticalChanceBonus(float amount);
    void MultiplyCriticalDamage(float factor);
    void SetFirstWaveClickBonus(float factor);
    void SetFirstClickCritUnlocked(bool unlocked) { stats.firstClickCritUnlocked = unlocked; }
    void ConfigureLowResourceDamageMultiplier(float perResource, float threshold);
    void ConfigureInventoryDamageBonus(int requiredCount, float multiplierPerStack, int stackCount);
    void AddClickCapBonus(int amount);
    void AddBossWaveClickCapBonus(int amount);
    void AddNightRestoreBonus(int amount);
    void AddKillRestoreBonus(int amount);
    void SetClickCarryOverEnabled(bool enable);
    void SetKillCoinBonus(int coins);
    void ConfigureHurtCoin(int coins) { stats.hurtCoinReward = std::max(0, coins); }
    void ConfigureCritCoin(int coins) { stats.critCoinReward = std::max(0, coins); }
    void ConfigureShopDiscount(float multiplier);
    void AddResourceHealthBonus(int amount);
    void AddShopHealOnOpen(int amount);
    void AddResourceClickHeal(int amount);
    void AddKillCapacityPerKill(int amount);
    void AddNightResourceHeal(int amount);
    void SetResourceHealCapacityEnabled(bool enable) { stats.resourceHealToCapacity = enable; }
    void AddMineralMissChance(float chance);
    void ConfigureSecondTurnWaveDamage(int damage);
    void AddWaveTreeDamage(int amount);
    void AddBerryKillChance(float chance);
    void AddForcedSleepPerWave(int amount);
    void SetWipeArmorStacks(int humans);
    void SetWipeTraitPerWave(int humans);

    void OverrideBaseClickDamage(int min, int max);
    void SetWeaponKillCoinBonus(int coins);
    void SetWeaponCriticalChanceBonus(float chance);
    void SetWeaponCriticalRestoreAmount(int clicks) { weapon.criticalRestoreAmount = std::max(0, clicks); }
    void SetWeaponIgnoreArmor(bool ignore) { weapon.ignoresArmor = ignore; }
    bool GetWeaponIgnoreArmor() const { return weapon.ignoresArmor; }
    void SetWeaponCriticalMultiplierOverride(float multiplier);

    /// Adds everything up afresh after the owned skills changed. It drops pending wipes, and arms the sleep quota and
    /// the end-of-turn damage again.
    void RebuildSkillEffects();
    void ResetAggregatedStats();
    /// These pass the aggregate on. A rebuild holds them back until it is complete, so nobody sees half a sum.
    void ApplyAggregatedStats();
    void ApplyNightRestoreSetting();
    void RefreshClickCapBonuses();
    void RefreshResourceHealthBonuses();
    void BroadcastResourceHealthBonus() { RefreshResourceHealthBonuses(); }
    void RefreshInventoryDamageBonus();
    void RefreshKillCoinBonus();
    void NotifyDamageStatsChanged();

    // Click damage: SkillClicks.cpp

    void ExecuteClickSkill(HumanBase* target, Vec2 hitPosition);
    /// Uses up the pending first-hit bonus and critical.
    ClickRoll RollClickDamage();
    /// A group hit: each target rolls its own damage. With `applyFirstHitToWholeGroup` they share the first-hit bonus
    /// and critical, either those the current click found or those now pending.
    void SimulateClickOnHumans(const Humans& targets, bool ambientVfx, bool includeBehaviours,
                               bool applyFirstHitToWholeGroup, bool useClickSnapshotIfAvailable);
    ClickDamageSnapshot GetNextClickDamageSnapshot() const;
    float PeekFirstClickMultiplier() const;
    float ResolveFirstClickMultiplier(bool consume);
    float ResolveCriticalMultiplier() const;
    float ResolveLowResourceDamageMultiplier() const;

    bool HasLastClickWorldPosition() const { return hasLastClickWorldPosition; }
    Vec2 LastClickWorldPosition() const { return lastClickWorldPosition; }
    /// Gives the last click's world point, once.
    std::optional<Vec2> TryConsumeLastClickWorldPosition();

    // The run's hooks, in the order of a wave: SkillHooks.cpp

    /// Before any human gets its traits for the new wave: what was sabotaged in the last one works again.
    void HandleWaveAboutToSpawn();
    void HandleWaveStarted();
    /// In place of both, once a saved wave has been put back.
    void HandleWaveContinued();
    /// The refill of the click budget, with the banked clicks.
    int ResolveClickResetTarget(int baseTarget);
    void TryApplyEndActionWaveDamage();
    Humans SelectForcedSleepTargetsForEndAction(const Humans& humans) { return sleep.Select(humans); }
    void HandleTurnStarted();
    void ResetForcedSleepForNextEndAction() { sleep.selected = false; }
    void HandleHumanKilled(HumanBase* victim);
    void HandleWaveCleared();

    void AddOneTimeForcedSleepThisWave(int amount) { sleep.AddOneTime(amount); }
    void ReserveForcedSleepTargetsForCurrentWave(const Humans& humans) { sleep.Reserve(humans); }
    void ExecuteWaveArmorWipe(HumanManager* humanManager);
    void ExecuteWaveTraitWipe(HumanManager* humanManager);
    /// A group hit on everybody. Each rolls click damage; `damage` only decides whether it happens.
    void DamageAllHumans(int damage);

    // The resource nodes: SkillResources.cpp

    void RegisterResourceHealthListener(IResourceHealthBonusListener* listener);
    void UnregisterResourceHealthListener(IResourceHealthBonusListener* listener);
    int CurrentResourceHealthBonus() const { return stats.resourceHealthBonus; }
    /// For good: neither a rebuild nor a sale takes it back.
    void UnlockResourceDeathPrevention();
    void TryApplyResourceDeathShield(IResourceHealthBonusListener* resource);
    /// A resource lost health to a hit.
    void HandleDamageReward(const SceneObject* sourcePivot);
    bool TryPreventMineralDamage() const;
    bool TryRollBerryKill(HumanBase* attacker) const;
    /// Spends a click of its own. True when health was restored.
    bool TryHandleResourceClick(IResourceHealthBonusListener* resource);
    void HandleShopOpened();
    bool TryHealAllResources(int amount);
    static void DamageRandomTree(int damage);

private:
    struct SkillInstance {
        const SkillDefinition* definition;
        std::unique_ptr<SkillBehaviour> behaviour;
    };

    struct FirstHit {
        bool bonus = false;
        bool critical = false;
    };

    static inline const RarityWeights DefaultWeights{0.65f, 0.26f, 0.08f, 0.01f, RarityWeights::Weightless::First};

    static bool HasBehaviourOrWarn(const SkillDefinition& definition);
    /// Without a rebuild. False for a skill that has no effect.
    bool AddCopies(const SkillDefinition& definition, int count);
    void MarkPurchased(SkillId id);
    bool IsPurchased(SkillId id) const;
    /// A skill that is left with fewer copies than are disabled works again.
    void DropExcessDisabledCopies(SkillId id, int copiesLeft);

    /// Calls `call(behaviour, context)` for every skill with a copy that is not disabled, in the order acquired.
    template <class Call>
    void ForEachEffect(Call call)
    {
        for (const SkillInstance& skill : activeSkills) {
            if (GetOwnedCountPublic(skill.definition->skillId) > 0)
                call(*skill.behaviour, SkillRuntimeContext(*this, *skill.definition));
        }
    }

    /// Null, with a warning, for a skill that cannot be acquired.
    const SkillDefinition* FindOffered(SkillId id) const;
    std::vector<const SkillDefinition*> OfferPool() const;
    std::vector<const SkillDefinition*> DebugPool() const;

    /// Fills the emptied aggregate, which was `before`, and tells nobody.
    void AddUpEffects(const SkillStats& before);
    void PassOnAggregate();
    /// For a change in which copies are disabled: unlike a rebuild, it arms, cancels and heals nothing.
    void RecountEffects();
    void PushShopDiscount() const;

    int MinClickDamage() const;
    int MaxClickDamage() const;
    float CriticalChance() const;
    bool HasFirstClickBonus() const { return stats.firstClickBonusMultiplier > 1; }
    FirstHit ReadyFirstHit() const { return {HasFirstClickBonus() && pending.bonus, pending.critical}; }
    void PayCriticalRewards(HumanBase& target) const;

    Routine DamageAllOnceSpawned(int damage);
    Routine WipeOnceSpawned(void (SkillManager::*wipe)(HumanManager*));
    void Restart(RoutineHandle& handle, Routine routine);
    void StopWipes();

    IResourceHealthBonusListener* PickHealableResource() const;
    /// Heals, and raises the capacity too when a skill says so. Gives the health restored.
    int HealAndGrow(IResourceHealthBonusListener& resource, int amount) const;
    /// Their invulnerability ends, and the night's heal takes effect.
    void WakeResources() const;

    /// The base roll, until the weapon replaces its range.
    int minClickDamage = 8;
    int maxClickDamage = 12;
    float criticalChance = 0;
    float criticalDamageMultiplier = 2;
    std::vector<Asset<SkillDefinition>> skillDefinitions;
    RarityWeights weights = DefaultWeights;
    /// Offers come only from `debugForcedSkills`.
    bool debugForceSkill = false;
    std::vector<SkillId> debugForcedSkills;

    Catalogue<SkillDefinition> catalogue;
    std::vector<SkillInstance> activeSkills;
    SkillCounts ownedSkillCounts;
    SkillCounts inventorySkillCounts;
    SkillCounts disabledSkillCountsCurrentWave;
    std::vector<SkillId> purchasedSkills;

    SkillStats stats;
    WeaponStats weapon;
    int killCoinBonus = 0;
    /// The click budget's own night restore, before any bonus.
    std::optional<int> baseNightRestoreAmount;
    bool aggregating = false;

    FirstHit pending;
    /// What the current click found pending, and what the running group hit shares.
    FirstHit foundByClick;
    FirstHit sharedByGroup;
    bool suppressBehaviourCallbacks = false;
    Vec2 lastClickWorldPosition{0};
    bool hasLastClickWorldPosition = false;

    bool bossWaveActive = false;
    bool secondTurnWaveDamageArmed = false;
    int pendingCarryOverClicks = 0;
    ForcedSleep sleep;
    RoutineHandle pendingWaveHumanDamageRoutine;
    RoutineHandle pendingWaveArmorWipeRoutine;
    RoutineHandle pendingWaveTraitWipeRoutine;

    /// Each takes itself out when it is destroyed.
    std::vector<Ref<IResourceHealthBonusListener>> resources;
    bool resourceDeathPreventUnlocked = false;
};

} // namespace tapgrove

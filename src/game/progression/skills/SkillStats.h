#pragma once

namespace tapgrove {

/// What the owned skills and enhancements add up to. Every rebuild starts from these values; an amount of 0 or a
/// factor of 1 means that nothing grants it.
struct SkillStats {
    int flatDamageModifier = 0;
    float baseDamageMultiplier = 1;
    float bonusCriticalChance = 0;
    float criticalDamageMultiplierFactor = 1;
    float firstClickBonusMultiplier = 1;
    bool firstClickCritUnlocked = false;
    float lowResourceDamageMultiplierPerResource = 1;
    float lowResourceDamageThreshold = 0.5f;
    int inventoryBonusRequiredCount = 0;
    float inventoryBonusMultiplierPerStack = 1;
    int inventoryBonusStackCount = 0;
    float inventoryDamageBonus = 1;

    int clickCapBonus = 0;
    int bossWaveClickCapBonus = 0;
    int bonusNightRestore = 0;
    int bonusClickRestoreOnKill = 0;
    bool clickCarryOverUnlocked = false;

    int skillKillCoinBonus = 0;
    int hurtCoinReward = 0;
    int critCoinReward = 0;
    float shopDiscountMultiplier = 1;

    int resourceHealthBonus = 0;
    int shopHealOnOpen = 0;
    int resourceClickHealAmount = 0;
    int healCapacityPerKill = 0;
    int nightResourceHealAmount = 0;
    bool resourceHealToCapacity = false;
    float missMineralChance = 0;

    int secondTurnWaveDamageAmount = 0;
    int waveTreeDamage = 0;
    float berryKillChance = 0;
    int forcedSleepPerWave = 0;
    int wipeArmorStacks = 0;
    int wipeTraitPerWave = 0;
};

/// What the weapon adds. No rebuild touches it.
struct WeaponStats {
    float criticalChanceBonus = 0;
    /// Clicks given back on a critical hit.
    int criticalRestoreAmount = 0;
    bool ignoresArmor = false;
    /// 0 leaves the base multiplier.
    float criticalMultiplierOverride = 0;
    int killCoinBonus = 0;
};

} // namespace tapgrove

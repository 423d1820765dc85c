/*
 * Names each skill for counts, definitions and offers. Since saves hold the enumerator names and
 * not their values, the order may change freely, but a rename touches existing saves.
 */
#pragma once

#include "game/progression/catalogue/Offer.h"

namespace tapgrove {

/// Saved by name.
enum class SkillId {
    // A `SkillDefinition` starts with this id and keeps it unless its data sets another.
    BaseDamageBoost,
    CriticalChanceBoost,
    CriticalDamageBoost,
    NightRestoreBoost,
    KillRestoreBoost,
    FirstWaveClickBoost,
    SecondTurnWaveDamage,
    FirstClickCritBoost,
    KillDamagePerKillBoost,
    KillCritChancePerKillBoost,
    KillCoinBoost,
    ShopDiscountBoost,
    HurtCoinBoost,
    CritCoinBoost,
    ClickCapBoost,
    ClickCarryOver,
    ResourceHealthBoost,
    HealthRecoverShop,
    HealthRecoverClick,
    HealthRecoverCapacity,
    HealthRecoverKill,
    HealthDeathPrevent,
    HealthLowDamageIncrease,
    DamageTreeFirstWave,
    HealthRecoverAll,
    KillWithBerry,
    DamageMissMineral,
    DamageAll,
    ClickCapacityBoss,
    MechanicSleepFirstWave,
    MechanicWipeArmor,
    MechanicWipeTrait,
    MechanicInventoryAmount,
};

using SkillOption = Offer<SkillId>;

} // namespace tapgrove

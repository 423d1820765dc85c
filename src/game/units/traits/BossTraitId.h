/*
 * Lists the boss traits as plain identifiers, numbered from 0 in this order.
 */
#pragma once

namespace tapgrove {

enum class BossTraitId {
    FertilityBoost,
    LumberjackChopBoost,
    MinerArmor,
    CampHeal,
    CampArmor,
    LowResourceFocus,
    ClickShock,
    ResourceAnnihilator,
    SkillSabotage,
    LumberjackVengeance,
    BerryFortitude,
    BirthBossTrait,
    AllRounder,
};

} // namespace tapgrove

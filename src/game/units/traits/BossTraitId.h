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

/// How a boss slot chooses its traits.
enum class BossTraitMode { None, RandomFromPool, ManualSelection };

/// How a boss slot chooses its template.
enum class BossHumanMode { RandomRoundTemplate, SpecificTemplate };

} // namespace tapgrove

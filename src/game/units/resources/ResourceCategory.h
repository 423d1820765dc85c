/*
 * Ties each resource category to the profession that works it and looks the pair up in both
 * directions. The way back searches through `ProfessionFor`, so one table decides both.
 */
#pragma once

#include "game/units/humans/HumanProfession.h"

#include <optional>

namespace tapgrove {

// The values index the table in `ProfessionFor`, so a new or moved one needs the same change there
// and in `ResourceCategories`.
enum class ResourceCategory { Timber, Mineral, Berry };

inline constexpr ResourceCategory ResourceCategories[] = {ResourceCategory::Timber, ResourceCategory::Mineral,
                                                          ResourceCategory::Berry};

constexpr HumanProfession ProfessionFor(ResourceCategory category)
{
    constexpr HumanProfession Professions[] = {HumanProfession::Lumberjack, HumanProfession::Miner,
                                               HumanProfession::BerryPicker};
    return Professions[static_cast<int>(category)];
}

/// What a profession works, if anything.
constexpr std::optional<ResourceCategory> TryGetResourceCategory(HumanProfession profession)
{
    for (const ResourceCategory category : ResourceCategories) {
        if (ProfessionFor(category) == profession)
            return category;
    }
    return std::nullopt;
}

} // namespace tapgrove

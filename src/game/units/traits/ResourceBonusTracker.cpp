/*
 * Moves a human's reproduction bonus to a target and copies the record of applied bonuses between
 * humans.
 */
#include "game/units/traits/ResourceBonusTracker.h"

#include "engine/scene/SceneObject.h"
#include "game/units/humans/HumanBase.h"
#include "game/units/traits/TraitContainer.h"

namespace tapgrove {

void ResourceBonusTracker::SetReproductionBonus(float target)
{
    auto* human = Owner().Get<HumanBase>();
    // With 0.1 applied, a target of 0.3 adds 0.2, and a target of 0 takes the 0.1 back.
    const float change = target - appliedReproduction;
    if (!human || Approximately(change, 0))
        return;
    human->AdjustReproductionChance(change);
    if (auto* container = Owner().Get<TraitContainer>())
        container->AdjustBaseReproduction(change);
    appliedReproduction = target;
}

void ResourceBonusTracker::SyncAppliedBonusesFrom(const ResourceBonusTracker& source)
{
    // Copies the record without raising anything, so the human's stats must already include these
    // bonuses.
    SetApplied(source.appliedMaxHP, source.appliedArmor);
    appliedReproduction = source.appliedReproduction;
}

} // namespace tapgrove

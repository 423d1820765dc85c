/*
 * Raises a human's maximum health and armor and records the sum given. The same amount goes to the
 * trait container's base, so that a later trait reset does not lose it.
 */
#include "game/units/traits/BonusTracker.h"

#include "engine/scene/SceneObject.h"
#include "game/units/humans/HumanBase.h"
#include "game/units/traits/TraitContainer.h"

#include <algorithm>

namespace tapgrove {

void BonusTracker::RaiseMaxHP(int amount)
{
    auto* human = Owner().Get<HumanBase>();
    if (!human || amount <= 0)
        return;
    human->IncreaseMaxHP(amount);
    appliedMaxHP = SaturatingAdd(appliedMaxHP, amount);
    // Comes after the human is raised, because the container then calls its traits, which may act
    // on the human.
    if (auto* container = Owner().Get<TraitContainer>())
        container->AdjustBaseMaxHP(amount);
}

void BonusTracker::RaiseArmor(int amount)
{
    auto* human = Owner().Get<HumanBase>();
    if (!human || amount == 0)
        return;
    human->SetArmorValue(SaturatingAdd(human->GetArmorValue(), amount));
    appliedArmor = std::max(0, SaturatingAdd(appliedArmor, amount));
    if (auto* container = Owner().Get<TraitContainer>())
        container->AdjustBaseArmor(amount);
}

void BonusTracker::RaiseTo(int totalMaxHP, int totalArmor)
{
    // With 3 applied, a total of 5 gives 2 more; a later total of 4 gives nothing.
    if (totalMaxHP > appliedMaxHP)
        RaiseMaxHP(totalMaxHP - appliedMaxHP);
    if (totalArmor > appliedArmor)
        RaiseArmor(totalArmor - appliedArmor);
}

void BonusTracker::SetApplied(int maxHP, int armor)
{
    // Changes the record alone, not the human.
    appliedMaxHP = std::max(0, maxHP);
    appliedArmor = std::max(0, armor);
}

} // namespace tapgrove

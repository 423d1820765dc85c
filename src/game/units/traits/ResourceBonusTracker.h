#pragma once

#include "game/units/traits/BonusTracker.h"

namespace tapgrove {

/// How much of the camp stockpile's bonuses a human has received.
class ResourceBonusTracker : public BonusTracker {
public:
    int ArmorBonusApplied() const { return appliedArmor; }
    int HealthBonusApplied() const { return appliedMaxHP; }
    float ReproductionBonusApplied() const { return appliedReproduction; }

    void ApplyArmorBonus(int delta) { RaiseArmor(delta); }
    void ApplyHealthBonus(int delta) { RaiseMaxHP(delta); }
    /// Raises or lowers the human's chance by the difference from the bonus it has.
    void SetReproductionBonus(float target);
    void SyncAppliedBonusesFrom(const ResourceBonusTracker& source);

private:
    float appliedReproduction = 0;
};

} // namespace tapgrove

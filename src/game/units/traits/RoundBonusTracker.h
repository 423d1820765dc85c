#pragma once

#include "game/units/traits/BonusTracker.h"

namespace tapgrove {

/// How much of the round bonuses a human has received.
class RoundBonusTracker : public BonusTracker {
public:
    int AppliedMaxHP() const { return appliedMaxHP; }
    int AppliedArmor() const { return appliedArmor; }

    void ApplyBonuses(int targetMaxHpBonus, int targetArmorBonus) { RaiseTo(targetMaxHpBonus, targetArmorBonus); }
    void SyncFrom(const RoundBonusTracker& source) { SetApplied(source.appliedMaxHP, source.appliedArmor); }
};

} // namespace tapgrove

#pragma once

#include "game/units/traits/BonusTracker.h"

namespace tapgrove {

/// How much of the round bonuses a human has received.
class RoundBonusTracker : public BonusTracker {
public:
    using BonusTracker::SetApplied;

    int AppliedMaxHP() const { return appliedMaxHP; }
    int AppliedArmor() const { return appliedArmor; }

    /// Gives what is missing to these totals; a lower total changes nothing.
    void ApplyBonuses(int targetMaxHpBonus, int targetArmorBonus);
    void SyncFrom(const RoundBonusTracker& source) { SetApplied(source.appliedMaxHP, source.appliedArmor); }
};

} // namespace tapgrove

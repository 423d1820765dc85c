#pragma once

#include "engine/scene/Component.h"

namespace tapgrove {

/// Raises the human beside it together with its untraited base, and remembers by how much, so that a bonus is never
/// given twice.
class BonusTracker : public Component {
public:
    /// Gives what is missing to these totals; a lower total changes nothing.
    void RaiseTo(int totalMaxHP, int totalArmor);
    /// For stats that already include these amounts.
    void SetApplied(int maxHP, int armor);

protected:
    void RaiseMaxHP(int amount);
    void RaiseArmor(int amount);

    int appliedMaxHP = 0;
    int appliedArmor = 0;
};

} // namespace tapgrove

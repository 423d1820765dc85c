#pragma once

#include "engine/scene/Component.h"

namespace tapgrove {

/// Raises the human beside it together with its untraited base, and remembers by how much, so that a bonus is never
/// given twice.
class BonusTracker : public Component {
protected:
    void RaiseMaxHP(int amount);
    void RaiseArmor(int amount);
    /// For stats that already include these amounts.
    void SetApplied(int maxHP, int armor);

    int appliedMaxHP = 0;
    int appliedArmor = 0;
};

} // namespace tapgrove

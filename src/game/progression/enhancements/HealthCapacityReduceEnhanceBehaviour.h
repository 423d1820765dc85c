#pragma once

#include "engine/content/FieldList.h"
#include "game/progression/enhancements/EnhancementEffect.h"

namespace tapgrove {

class HumanBase;

/// Lowers the max HP and the armor of every human, present and future. Each human remembers how much of the penalty
/// its stats already carry, so it pays only once. A scene starts without a penalty.
class HealthCapacityReduceEnhanceBehaviour : public AmountEnhancementEffect {
public:
    HealthCapacityReduceEnhanceBehaviour() : AmountEnhancementEffect(15) {}
    static void Describe(Fields<HealthCapacityReduceEnhanceBehaviour>& fields);

    void OnReapply(const EnhancementRuntimeContext& context) const override;

    static int CurrentPenalty();
    static bool HasActivePenalty() { return CurrentPenalty() > 0; }
    /// Takes from the human what it has not paid yet.
    static void ApplyPenaltyToHuman(HumanBase* human);
    /// A clone has copied its parent's lowered stats, and so has paid what the parent has.
    static void SyncPenaltyToClone(const HumanBase* source, HumanBase* clone);
    static int GetAppliedPenalty(const HumanBase* human);
    /// For a loaded human, whose stats carry `appliedPenalty`. If that is none, it pays the current penalty.
    static void RestorePenaltyTracker(HumanBase* human, int appliedPenalty);
};

} // namespace tapgrove

/*
 * Keeps one penalty total for the scene and charges it to humans by difference. Applying the
 * effect sets its share of the total and visits the living humans; a tracker component on each
 * human records what it has paid, so repeated calls charge only what is new. Clones and loaded
 * humans arrive with lowered stats, so their tracker is set without touching the stats again.
 */
#include "game/progression/enhancements/HealthCapacityReduceEnhanceBehaviour.h"

#include "engine/content/Fields.h"
#include "game/match/run/HumanManager.h"
#include "game/progression/enhancements/SceneTotal.h"
#include "game/units/humans/HumanBase.h"
#include "game/units/traits/TraitContainer.h"

namespace tapgrove {
namespace {

// A type of its own, so that this total is stored apart from those of other effects.
struct HumanPenalty : SceneTotal {};

/// How much of the penalty a human's stats already carry.
struct PenaltyTracker : Component {
    int appliedPenalty = 0;
};

int& AppliedPenaltyOf(const HumanBase& human)
{
    // Adds a tracker at 0 when the human has none, which makes the whole penalty due.
    return human.Owner().GetOrAdd<PenaltyTracker>().appliedPenalty;
}

} // namespace

void HealthCapacityReduceEnhanceBehaviour::Describe(Fields<HealthCapacityReduceEnhanceBehaviour>& fields)
{
    fields.Add("reductionAmount", &HealthCapacityReduceEnhanceBehaviour::amount).Min(0);
}

void HealthCapacityReduceEnhanceBehaviour::OnReapply(const EnhancementRuntimeContext&) const
{
    // The share is replaced, not added to, so running this after every rebuild does not raise the
    // penalty.
    AppLocal<HumanPenalty>().SetContribution(*this, amount);
    if (const auto run = EnhancementRuntimeContext::GetHumanManager())
        run->ForEachLivingHuman([](HumanBase& human) { ApplyPenaltyToHuman(&human); });
}

int HealthCapacityReduceEnhanceBehaviour::CurrentPenalty()
{
    return AppLocal<HumanPenalty>().Total();
}

void HealthCapacityReduceEnhanceBehaviour::ApplyPenaltyToHuman(HumanBase* human)
{
    if (!human)
        return;
    const int total = CurrentPenalty();
    // Records the new total and yields the difference: with a total of 15 and nothing paid, 15 is
    // owed; a second call owes 0; if the total rises to 25, 10 more is owed.
    const int owed = total - std::exchange(AppliedPenaltyOf(*human), total);
    if (owed <= 0)
        return;

    // Max HP stops at 1 and armor at 0: with 15 owed, a human of 10 max HP and 5 armor ends at 1
    // and 0.
    human->SetMaxHP(std::max(1, human->GetMaxHP() - owed), /*preserveCurrentFraction=*/true);
    human->SetArmorValue(std::max(0, human->GetArmorValue() - owed));
    // Traits work from the base values, and would otherwise undo the penalty.
    if (auto* traits = human->Owner().Get<TraitContainer>()) {
        traits->AdjustBaseMaxHP(-owed);
        traits->AdjustBaseArmor(-owed);
    }
}

void HealthCapacityReduceEnhanceBehaviour::SyncPenaltyToClone(const HumanBase* source, HumanBase* clone)
{
    if (!clone)
        return;
    const auto* tracker = source ? source->Owner().Get<PenaltyTracker>() : nullptr;
    // Only the record is written here; charging the clone as well would lower its copied stats
    // twice.
    AppliedPenaltyOf(*clone) = tracker ? tracker->appliedPenalty : CurrentPenalty();
}

int HealthCapacityReduceEnhanceBehaviour::GetAppliedPenalty(const HumanBase* human)
{
    // Reads with Get, so that asking does not add a tracker.
    const auto* tracker = human ? human->Owner().Get<PenaltyTracker>() : nullptr;
    return tracker ? tracker->appliedPenalty : 0;
}

void HealthCapacityReduceEnhanceBehaviour::RestorePenaltyTracker(HumanBase* human, int appliedPenalty)
{
    // A positive value is taken as already paid. If 15 was saved and the total is now 25, the
    // missing 10 is charged by the next ApplyPenaltyToHuman.
    if (human && appliedPenalty > 0)
        AppliedPenaltyOf(*human) = appliedPenalty;
    else
        ApplyPenaltyToHuman(human);
}

} // namespace tapgrove

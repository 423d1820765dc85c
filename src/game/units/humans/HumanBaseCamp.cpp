// A human's trips to the camp: the rest, retasking and reproduction.

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "game/match/run/HumanManager.h"
#include "game/units/camp/ResourceManager.h"
#include "game/units/humans/HumanBase.h"
#include "game/units/overlays/HumanThoughtBubble.h"
#include "game/units/resources/ResourceRetaskManager.h"
#include "game/units/traits/ResourceBonusTracker.h"
#include "game/units/traits/RoundBonusTracker.h"
#include "game/units/traits/TraitContainer.h"

#include <algorithm>

namespace tapgrove {

Vec2 HumanBase::GetCampPosition() const
{
    return campPosition.value_or(Owner().Position());
}

void HumanBase::MarkWhereItStands()
{
    // A human that still reels from a hit is not quite there.
    StopReeling();
    MarkWorkPosition(Owner().Position());
}

Routine HumanBase::PerformEndAction(std::shared_ptr<ReservedSpots> /*reservedPositions*/)
{
    return {};
}

std::optional<Vec2> HumanBase::TryFindClearPosition(const ReservedSpots::Ring& ring, const ReservedSpots& reserved,
                                                    int maxAttempts) const
{
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        const float offset = Random::Rules().Range(-ring.jitter, ring.jitter);
        const float angle = Random::Rules().Range(0.0f, 360.0f);
        // The jitter moves the distance both ways, but never below endActionMinRadius: with a
        // radius of 0.25, a jitter of 0.1 and a minimum of 0.2, spots lie 0.2 to 0.35 from the
        // center.
        const Vec2 candidate = ring.center + Direction(angle) * std::max(endActionMinRadius, ring.radius + offset);
        // Reserved spots must be two clear radii away, so that two circles of that size do not
        // overlap. The spot found is not reserved here; that is left to the caller.
        if (!reserved.HasAnyWithin(candidate, 2 * ring.clearRadius) &&
            !Physics::OverlapCircle(candidate, ring.clearRadius, endActionBlockerMask))
            return candidate;
    }
    return std::nullopt;
}

Routine HumanBase::GoToCampSleepAndReturn(std::shared_ptr<ReservedSpots> reserved)
{
    if (!campPosition)
        co_return;
    const Vec2 camp = *campPosition;
    // A forced rest passes no reservations, so this may be null.
    if (reserved)
        reserved->Add(camp);

    ResetFacingScale();
    if (thoughtBubble)
        thoughtBubble->ShowReturning();
    co_await MoveToPositionSmooth(camp);
    co_await RestAtCamp();

    const auto retasking = ResourceRetaskManager::Instance();
    // When another human takes over, this one's trip ends here, without reproduction or a walk
    // back.
    if (HumanBase* replacement = retasking ? retasking->OnHumanFinishedRest(this) : nullptr) {
        replacement->ResumeWorkFrom(this);
        co_return;
    }

    // Held as a Ref and tested again after the walks, because the clone may be gone by then.
    const Ref<HumanBase> clone = TryReproduceAtCamp();
    const RoutineHandle cloneWalk = clone ? clone->StartWalkFromCamp() : RoutineHandle();

    SetOverlayVisible(true);
    StartVisibilityFade(VisualAlpha(), 1,
                        ComputeMoveDuration(camp, lastWorkPosition.value_or(camp), campExitSpeedMultiplier));
    co_await StartWalkFromCamp();
    ShowIdleThoughts();

    // Both walks are already under way, so waiting for them in turn takes only as long as the
    // longer one.
    co_await cloneWalk;
    if (clone)
        clone->ShowIdleThoughts();
}

Routine HumanBase::RestAtCamp()
{
    ResetFacingScale();
    StartVisibilityFade(VisualAlpha(), 0, campEnterFadeDuration);
    co_await visibilityFadeRoutine;

    SetOverlayVisible(false);
    // Arrival effects come before the sleep and happen even when campSleepSeconds is 0.
    OnArrivedAtCamp();
    if (campSleepSeconds > 0)
        co_await Seconds(campSleepSeconds);
}

void HumanBase::OnArrivedAtCamp()
{
    if (const auto stockpile = ResourceManager::Instance())
        stockpile->ApplyHouseHealing(this);
    if (auto* traits = Owner().Get<TraitContainer>())
        traits->NotifyArrivedAtCamp();
    ShowIdleThoughts();
}

RoutineHandle HumanBase::StartWalkFromCamp()
{
    if (!lastWorkPosition)
        return {};
    // The last argument keeps the current facing during the walk out.
    return StartRoutine(MoveToPositionSmooth(*lastWorkPosition, campExitSpeedMultiplier, {}, {}, true));
}

void HumanBase::ResumeWorkFrom(const HumanBase* source)
{
    // With no marked work position to take over, the replacement stays where it is.
    if (!source || !source->lastWorkPosition)
        return;
    lastWorkPosition = source->lastWorkPosition;
    StartWalkFromCamp();
}

HumanBase* HumanBase::TryReproduceAtCamp()
{
    const auto run = HumanManager::Instance();
    // A draw above the chance fails: at 0.3, a draw of 0.25 gives a clone and 0.5 does not.
    if (!run || Random::Rules().Value() > reproductionChance)
        return nullptr;
    const Vec2 workPosition = run->GetSpawnPositionNearCamp();

    // A copy takes the colours it finds for its own, and its parent is faded out.
    const float alpha = VisualAlpha();
    ApplyVisualAlpha(1);
    HumanBase& clone = Instantiate(reproductionTemplate ? *reproductionTemplate : *this,
                                   {.position = GetCampPosition(), .rotation = 0.0f});
    ApplyVisualAlpha(alpha);

    clone.SetCampPosition(GetCampPosition());
    clone.MarkWorkPosition(workPosition);
    PassOnTraitsAndBonuses(clone);
    // The stats are copied after the traits and bonus records, so the parent's exact numbers
    // replace whatever assigning the traits did to them. Registration comes last, when the clone
    // is complete.
    CopyStatsTo(clone);
    run->RegisterHuman(&clone);
    return &clone;
}

void HumanBase::PassOnTraitsAndBonuses(HumanBase& clone) const
{
    TraitContainer& inherited = TraitContainer::Of(clone);
    if (const auto* traits = Owner().Get<TraitContainer>()) {
        // The untraited baseline has to be in place before the traits are assigned on top of it.
        inherited.SyncBaselineFrom(*traits);
        inherited.AssignTraits(traits->Traits());
    }
    // The copied stats already include these bonuses, so the clone needs the parent's records as
    // well, or it could be given the same bonuses again.
    clone.Owner().GetOrAdd<ResourceBonusTracker>().SyncAppliedBonusesFrom(Owner().GetOrAdd<ResourceBonusTracker>());
    clone.Owner().GetOrAdd<RoundBonusTracker>().SyncFrom(Owner().GetOrAdd<RoundBonusTracker>());
}

void HumanBase::ForceSleepAndReturn()
{
    if (!Owner().IsActive() || IsDead() || IsForcedToRest())
        return;
    // The walk back goes to the marked position, so it is taken before the human sets off. The
    // guard above keeps a second forced rest from starting during the first.
    MarkWhereItStands();
    if (const auto run = HumanManager::Instance())
        run->NotifyForcedSleepQueued(this);
    forcedSleepRoutine = StartRoutine(SleepOutOfTurn());
}

Routine HumanBase::SleepOutOfTurn()
{
    // The return is also reported when the trip ended early, for want of a camp or because a
    // replacement took over.
    co_await GoToCampSleepAndReturn(nullptr);
    if (const auto run = HumanManager::Instance())
        run->NotifyForcedSleepReturned(this);
}

} // namespace tapgrove

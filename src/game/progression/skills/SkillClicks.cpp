// The skill engine's click damage: the roll, the click, the group hit and the preview.

#include "engine/core/ScopeExit.h"
#include "game/match/input/ClickManager.h"
#include "game/presentation/effects/WeaponHitCameraShake.h"
#include "game/presentation/tweening/TweenService.h"
#include "game/progression/shop/ShopManager.h"
#include "game/progression/skills/SkillManager.h"
#include "game/units/humans/HumanBase.h"
#include "game/units/traits/TraitContainer.h"

namespace tapgrove {

int SkillManager::MinClickDamage() const
{
    // Both ends shift by the same modifier and stop at 0: a range of 8 to 12 with a modifier of
    // -10 becomes 0 to 2. Ordered bounds stay ordered, which the unsigned spread in
    // `RollClickDamage` relies on.
    return std::max(0, SaturatingAdd(minClickDamage, stats.flatDamageModifier));
}

int SkillManager::MaxClickDamage() const
{
    return std::max(0, SaturatingAdd(maxClickDamage, stats.flatDamageModifier));
}

float SkillManager::CriticalChance() const
{
    return Clamp01(criticalChance + weapon.criticalChanceBonus + stats.bonusCriticalChance);
}

float SkillManager::ResolveCriticalMultiplier() const
{
    // A positive weapon override replaces the engine's own multiplier instead of stacking with it;
    // 0 or less means there is none. The factor then applies to either, so an override of 3 with a
    // factor of 1.5 gives 4.5, and the floor of 1 keeps a critical from lowering damage.
    const float base =
        weapon.criticalMultiplierOverride > 0 ? weapon.criticalMultiplierOverride : criticalDamageMultiplier;
    return std::max(1.0f, base * stats.criticalDamageMultiplierFactor);
}

float SkillManager::PeekFirstClickMultiplier() const
{
    return ReadyFirstHit().bonus ? stats.firstClickBonusMultiplier : 1;
}

float SkillManager::ResolveFirstClickMultiplier(bool consume)
{
    const float factor = PeekFirstClickMultiplier();
    // Only the bonus is cleared here; a pending critical stays until a roll takes it.
    if (consume)
        pending.bonus = false;
    return factor;
}

SkillManager::ClickRoll SkillManager::RollClickDamage()
{
    const int lowest = MinClickDamage();
    // The extra 1 below makes the upper bound reachable: 8 to 12 has a spread of 4, so the draw is
    // among five values.
    const auto spread = static_cast<std::size_t>(MaxClickDamage() - lowest);
    const int roll = lowest + static_cast<int>(Random::Rules().Index(spread + 1));

    // The order of the tests matters. A critical shared by the group leaves the pending one alone,
    // a pending one is used up by this roll, and chance is drawn only when neither is there.
    const bool isCritical =
        sharedByGroup.critical || std::exchange(pending.critical, false) || Random::Rules().Value() <= CriticalChance();
    const float firstHit = sharedByGroup.bonus ? stats.firstClickBonusMultiplier : ResolveFirstClickMultiplier(true);

    // The order is that of the preview, so that both round alike.
    float damage = stats.baseDamageMultiplier * stats.inventoryDamageBonus * firstHit *
                   ResolveLowResourceDamageMultiplier() * static_cast<float>(roll);
    if (isCritical)
        damage *= ResolveCriticalMultiplier();

    // Sent after the pending hits are used up, so that listeners get the figures for the click
    // after this one.
    NotifyDamageStatsChanged();
    return {std::max(1, RoundToInt(damage)), isCritical};
}

ClickDamageSnapshot SkillManager::GetNextClickDamageSnapshot() const
{
    ClickDamageSnapshot next;
    next.critChance = CriticalChance();
    next.critMultiplier = ResolveCriticalMultiplier();
    next.baseMultiplier = stats.baseDamageMultiplier * stats.inventoryDamageBonus;
    next.firstHitMultiplier = PeekFirstClickMultiplier();
    next.lowResourceMultiplier = ResolveLowResourceDamageMultiplier();
    next.flatModifier = stats.flatDamageModifier;
    next.firstHitBonusReady = ReadyFirstHit().bonus;

    // Nothing is used up here. With a base of 1.5, a first hit of 2 and no low-resource change the
    // factor is 3, so 8 to 12 previews as 24 to 36.
    const float factor = next.baseMultiplier * next.firstHitMultiplier * next.lowResourceMultiplier;
    next.preCritMin = RoundToInt(factor * static_cast<float>(MinClickDamage()));
    next.preCritMax = RoundToInt(factor * static_cast<float>(MaxClickDamage()));
    return next;
}

void SkillManager::ExecuteClickSkill(HumanBase* target, Vec2 hitPosition)
{
    if (!target)
        return;

    // Taken before the roll below clears it. A group hit that an effect starts during this click
    // can then still share what the click had.
    foundByClick = ReadyFirstHit();
    lastClickWorldPosition = hitPosition;
    hasLastClickWorldPosition = true;
    target->RegisterHitLeanDirection(hitPosition);

    const ClickRoll roll = RollClickDamage();
    target->ApplyManualClickDamage(roll.damage, weapon.ignoresArmor, roll.isCritical);

    WeaponHitCameraShake::TriggerShake();
    if (const auto tweens = TweenService::Instance(); tweens && !target->IsDead())
        tweens->Shake(&target->Owner(), roll.isCritical);
    if (auto* traits = target->Owner().Get<TraitContainer>())
        traits->NotifyManualClick();
    if (roll.isCritical)
        PayCriticalRewards(*target);

    // Effects come last, when the damage and the critical rewards are done, so the target they
    // receive may already be dead.
    if (!suppressBehaviourCallbacks) {
        ForEachEffect([&](SkillBehaviour& behaviour, const SkillRuntimeContext& context) {
            behaviour.OnClickPerformed(context, *target, roll.damage, roll.isCritical);
        });
    }
}

void SkillManager::PayCriticalRewards(HumanBase& target) const
{
    // Each payment depends only on its own manager, so one being absent does not stop the other.
    if (const auto wallet = ShopManager::Instance())
        wallet->EnqueueCoinReward(&target, stats.critCoinReward);
    if (const auto clicks = ClickManager::Instance())
        clicks->AddClicks(weapon.criticalRestoreAmount);
}

void SkillManager::SimulateClickOnHumans(const Humans& targets, bool ambientVfx, bool includeBehaviours,
                                         bool applyFirstHitToWholeGroup, bool useClickSnapshotIfAvailable)
{
    if (targets.empty())
        return;

    const bool usesUpFirstHit = applyFirstHitToWholeGroup && !useClickSnapshotIfAvailable;
    // The old values are captured on entry and put back on exit, so a group hit started inside
    // another one returns to the outer one's settings.
    const ScopeExit restore([this, usesUpFirstHit, suppressed = suppressBehaviourCallbacks, shared = sharedByGroup] {
        // The rolls leave shared hits pending, so they are cleared once, here, after every target
        // had them. This has to come before `sharedByGroup` is put back, because it reads what
        // this group shared.
        if (usesUpFirstHit)
            pending = {pending.bonus && !sharedByGroup.bonus, pending.critical && !sharedByGroup.critical};
        suppressBehaviourCallbacks = suppressed;
        sharedByGroup = shared;
    });
    suppressBehaviourCallbacks = !includeBehaviours;
    // The click's own roll has already used up what it found, so that case takes the stored copy
    // and leaves `pending` for the next click.
    if (applyFirstHitToWholeGroup)
        sharedByGroup = useClickSnapshotIfAvailable ? foundByClick : ReadyFirstHit();

    for (const Ref<HumanBase>& target : targets) {
        // Checked for each target in turn, since an earlier hit in this loop may have killed a
        // later one.
        if (!target || target->IsDead())
            continue;
        const ClickRoll roll = RollClickDamage();
        if (ambientVfx)
            target->ApplyManualClickDamageAmbient(roll.damage, weapon.ignoresArmor, roll.isCritical);
        else
            target->ApplyManualClickDamage(roll.damage, weapon.ignoresArmor, roll.isCritical);
    }
}

std::optional<Vec2> SkillManager::TryConsumeLastClickWorldPosition()
{
    // Only the flag is cleared; the point itself stays readable through `LastClickWorldPosition`.
    if (!std::exchange(hasLastClickWorldPosition, false))
        return std::nullopt;
    return lastClickWorldPosition;
}

} // namespace tapgrove

// A human's life cycle, identity and stats.

#include "game/units/humans/HumanBase.h"

#include "engine/content/Fields.h"
#include "engine/core/Format.h"
#include "game/presentation/tweening/TweenService.h"
#include "game/progression/enhancements/HealthCapacityReduceEnhanceBehaviour.h"
#include "game/units/Sounds.h"
#include "game/units/humans/HumanSkeletonAnimationManager.h"
#include "game/units/overlays/HumanThoughtBubble.h"
#include "game/units/traits/ResourceBonusTracker.h"
#include "game/units/traits/RoundBonusTracker.h"
#include "game/units/traits/TraitContainer.h"
#include "game/units/traits/TraitManager.h"

#include <algorithm>

namespace tapgrove {

void HumanBase::Describe(Fields<HumanBase>& fields)
{
    using Self = HumanBase;
    fields.Add("localizationKey", &Self::localizationKey);
    fields.Add("fallbackDisplayName", &Self::fallbackDisplayName);
    fields.Add("bossLook", &Self::bossLook);
    // The bounds on maxHP, armor and reproductionChance are the same ones that SetMaxHP,
    // SetArmorValue and SetReproductionChance keep during play, so change them together.
    fields.Add("maxHP", &Self::maxHP).Min(1);
    fields.Add("armor", &Self::armor).Min(0);
    fields.Add("reproductionChance", &Self::reproductionChance).Range(0, 1);
    fields.Add("reproductionTemplate", &Self::reproductionTemplate);

    fields.Add("endActionBlockerMask", &Self::endActionBlockerMask);
    fields.Add("endActionMinRadius", &Self::endActionMinRadius);
    fields.Add("endActionMoveDuration", &Self::endActionMoveDuration);
    fields.Add("endActionDepartDelay", &Self::endActionDepartDelay).Min(0);
    fields.Add("moveSpeedMultiplier", &Self::moveSpeedMultiplier).Min(0.01);
    fields.Add("campExitSpeedMultiplier", &Self::campExitSpeedMultiplier).Min(0.01);
    fields.Add("campSleepSeconds", &Self::campSleepSeconds);
    fields.Add("campEnterFadeDuration", &Self::campEnterFadeDuration).Min(0);

    fields.Add("spawnPopEnabled", &Self::spawnPopEnabled);
    fields.Add("spawnGrowDuration", &Self::spawnGrowDuration).Min(0.01);
    fields.Add("spawnSettleDuration", &Self::spawnSettleDuration).Min(0.01);
    fields.Add("spawnOvershootMultiplier", &Self::spawnOvershootMultiplier).Min(1);
    fields.Add("spawnGrowEase", &Self::spawnGrowEase);
    fields.Add("spawnSettleEase", &Self::spawnSettleEase);

    fields.Add("facingScaleRoot", &Self::facingScaleRoot);
    fields.Add("idleFacingEnabled", &Self::idleFacingEnabled);
    fields.Add("idleFacingDelayRange", &Self::idleFacingDelayRange);
    fields.Add("idleFacingFlipChance", &Self::idleFacingFlipChance).Range(0, 1);
    fields.Add("idleFacingSuppressRange", &Self::idleFacingSuppressRange);

    fields.Add("useCustomDeathPhysicsSettings", &Self::useCustomDeathPhysicsSettings);
    fields.Add("customDeathPhysicsSettings", &Self::customDeathPhysicsSettings);
    fields.Add("useCustomCriticalDeathPhysicsSettings", &Self::useCustomCriticalDeathPhysicsSettings);
    fields.Add("customCriticalDeathPhysicsSettings", &Self::customCriticalDeathPhysicsSettings);
    fields.Add("skeletonAnimationManager", &Self::skeletonAnimationManager);
}

HumanBase* HumanBase::FindBossTemplate(std::string_view look)
{
    // The look comes from a save file, so it is never used as a path unless it is one of ours.
    const std::vector<std::string> looks = Content::List("templates/units/bosses", ".json");
    if (std::find(looks.begin(), looks.end(), look) == looks.end())
        return nullptr;
    return Content::LoadTemplate("units/bosses/" + std::string(look)).Get<HumanBase>();
}

void HumanBase::OnCreate()
{
    hp = maxHP;
    Owner().GetOrAdd<ResourceBonusTracker>();
    // The full scale has to be read before the root is shrunk to 0 for the pop, because OnStart
    // grows the human back to this value.
    cachedUnflippedScale = FacingRoot().LocalScale();
    if (spawnPopEnabled && TweenService::Instance())
        FacingRoot().SetLocalScale(Vec2(0));

    thoughtBubble = Owner().GetInChildren<HumanThoughtBubble>();
    // A manager set in the template wins; the children are searched only when there is none.
    if (!skeletonAnimationManager)
        skeletonAnimationManager = Owner().GetInChildren<HumanSkeletonAnimationManager>();
    look.Capture(Owner());
}

void HumanBase::OnStart()
{
    // A group hit can kill a human in the very frame that it was placed.
    if (IsDead())
        return;

    // Restore sets the suppress flag before the first frame, so a loaded human keeps its saved
    // traits and draws no random ones on top.
    if (const auto traits = TraitManager::Instance(); traits && !suppressInitialTraitAssignment)
        traits->AssignRandomTraits(this, false);
    if (pendingSpawnAudio)
        PlayCue(AudioManager::AudioId::HumanSpawn);
    // This is the same test as in OnCreate, so a root that was shrunk there is grown back here.
    // CopyStatsTo may switch the pop off between the two, which is why it resets the scale itself.
    if (spawnPopEnabled && TweenService::Instance()) {
        TweenService::PlaySpawnPop(&FacingRoot(), cachedUnflippedScale, spawnOvershootMultiplier, spawnGrowDuration,
                                   spawnSettleDuration, spawnGrowEase, spawnSettleEase);
    }
    ShowIdleThoughts();
}

void HumanBase::OnEnable()
{
    // Each enabling starts a new routine, and the handle is kept so that OnDisable can stop it.
    if (idleFacingEnabled)
        idleFacingRoutine = StartRoutine(FlipWhileIdle());
}

void HumanBase::OnDisable()
{
    idleFacingRoutine.Stop();
}

void HumanBase::ShowIdleThoughts() const
{
    if (thoughtBubble && !IsDead())
        thoughtBubble->ShowIdle();
}

void HumanBase::ApplyCustomDisplayName(std::string localizationKeyOverride, std::string fallbackNameOverride)
{
    // The key is replaced even by an empty one, while an empty fallback name leaves the old name
    // in place.
    localizationKey = std::move(localizationKeyOverride);
    if (!fallbackNameOverride.empty())
        fallbackDisplayName = std::move(fallbackNameOverride);
}

std::string HumanBase::ResolveDisplayName() const
{
    return fallbackDisplayName.empty() ? Owner().Name() : fallbackDisplayName;
}

std::string HumanBase::GetHoverInfo() const
{
    const auto* traits = Owner().Get<TraitContainer>();
    // The damage info follows the armor value with no separator, so an override of
    // ResolveDamageInfo has to bring its own line break. The default empty text leaves no gap.
    return Format("{0}\nHP: {1}/{2}\nArmor: {3}{4}\nSpecial Trait: {5}", ResolveDisplayName(), hp, maxHP, armor,
                  ResolveDamageInfo(), traits ? traits->TraitDescription() : HumanTrait::GetNoTraitDescription());
}

void HumanBase::SetCurrentHP(int value)
{
    // The upper bound is the current maxHP, so code that changes both has to set maxHP first. A
    // negative value is stored as 0.
    hp = std::clamp(value, 0, maxHP);
}

void HumanBase::SetMaxHP(int value, bool preserveCurrentFraction)
{
    const int oldMaxHP = std::exchange(maxHP, std::max(1, value));
    // Keeps the share of health: 15 of 30 HP becomes 25 of 50. A living human is held at 1 or
    // more, since 1 of 30 scaled to a maximum of 10 would round to 0 and kill it. The product is
    // taken as a double so that large values cannot overflow an int.
    if (preserveCurrentFraction && !IsDead())
        hp = std::max(1, RoundToInt(static_cast<double>(hp) * maxHP / oldMaxHP));
    // Without the fraction, HP changes only if it no longer fits: 25 of 30 becomes 20 of 20, but
    // stays 25 when the maximum rises to 40.
    SetCurrentHP(hp);
}

void HumanBase::IncreaseMaxHP(int amount)
{
    if (amount <= 0)
        return;
    // Both numbers grow by the same amount, so the missing HP stays the same: 20 of 30 plus 5
    // gives 25 of 35. The maximum goes up first, or the clamp would cut the new HP.
    maxHP = SaturatingAdd(maxHP, amount);
    SetCurrentHP(SaturatingAdd(hp, amount));
}

void HumanBase::RestoreHP(int amount)
{
    // Healing never brings back the dead, and a zero or negative amount does nothing.
    if (amount > 0 && !IsDead())
        SetCurrentHP(SaturatingAdd(hp, amount));
}

void HumanBase::SetArmorValue(int value)
{
    armor = std::max(0, value);
}

void HumanBase::Restore(const RestoredState& state)
{
    SuppressNextTraitAssignment();
    const auto manager = TraitManager::Instance();
    // The traits go in before the stats, and the saved maximum and armor are passed along because
    // they already include what the traits gave. With no trait manager the list is empty.
    TraitContainer::Of(*this).AssignTraitsYielding(manager ? manager->FindByTypeNames(state.traitTypes) : TraitList(),
                                                   state.maxHP, state.armor);
    // The maximum has to come before the HP: a saved 35 of 40 would be cut to 30 if the maximum
    // were still 30.
    SetMaxHP(state.maxHP, false);
    SetCurrentHP(state.hp);
    SetArmorValue(state.armor);
    // Only records the round bonuses, as the stats set above already contain them.
    Owner().GetOrAdd<RoundBonusTracker>().SetApplied(state.roundMaxHPBonus, state.roundArmorBonus);
}

void HumanBase::CopyStatsTo(HumanBase& target) const
{
    // The maximum is written directly and ahead of the HP, so that the clamp in SetCurrentHP works
    // against the copied value and not the target's old one.
    target.maxHP = maxHP;
    target.SetCurrentHP(hp);
    target.armor = armor;
    target.reproductionChance = reproductionChance;
    target.reproductionTemplate = reproductionTemplate;
    // The flag travels with the stats, so a clone treats resource bonuses as its source does.
    target.ignoreResourceBonuses = ignoreResourceBonuses;

    target.endActionBlockerMask = endActionBlockerMask;
    target.endActionMinRadius = endActionMinRadius;
    target.endActionMoveDuration = endActionMoveDuration;
    target.moveSpeedMultiplier = moveSpeedMultiplier;
    target.campExitSpeedMultiplier = campExitSpeedMultiplier;
    target.campSleepSeconds = campSleepSeconds;

    target.spawnPopEnabled = spawnPopEnabled;
    target.spawnGrowDuration = spawnGrowDuration;
    target.spawnSettleDuration = spawnSettleDuration;
    target.spawnOvershootMultiplier = spawnOvershootMultiplier;
    target.spawnGrowEase = spawnGrowEase;
    target.spawnSettleEase = spawnSettleEase;
    // A target that was shrunk for a pop which now will not play would stay invisible.
    if (!spawnPopEnabled)
        target.ResetFacingScale();

    HealthCapacityReduceEnhanceBehaviour::SyncPenaltyToClone(this, &target);
}

} // namespace tapgrove

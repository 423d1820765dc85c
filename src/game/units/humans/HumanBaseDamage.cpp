// How a human takes a hit, shows it and dies.

#include "engine/core/ScopeExit.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "game/match/run/HumanManager.h"
#include "game/presentation/effects/DamageNumberManager.h"
#include "game/presentation/effects/VfxAutoDestroy.h"
#include "game/presentation/tweening/TweenService.h"
#include "game/progression/skills/SkillManager.h"
#include "game/progression/weapons/WeaponDefinition.h"
#include "game/progression/weapons/WeaponManager.h"
#include "game/units/Sounds.h"
#include "game/units/humans/HumanBase.h"
#include "game/units/humans/HumanSkeletonAnimationManager.h"
#include "game/units/overlays/HumanThoughtBubble.h"
#include "game/units/traits/TraitContainer.h"

#include <algorithm>

namespace tapgrove {
namespace {

// Headroom on top of armor and maxHP in TakeLethalDamage, so that one hit still kills a human
// whose hp stands somewhat above maxHP.
constexpr int LethalMargin = 1000;

// Turns a flag and its value into one optional, so that Die can pass custom settings as present or
// absent.
template <class T>
std::optional<T> IfSet(bool isSet, const T& value)
{
    return isSet ? std::optional(value) : std::nullopt;
}

} // namespace

// Stores the direction of a hit for the reaction that follows, so it has to be called before the
// damage is applied: PlayHitVfx reads worldLean, PlayHitReaction uses up lean, and Die passes on
// sideSign.
void HumanBase::RegisterHitLeanDirection(Vec2 hitPosition)
{
    const Vec2 away = Owner().Position() - hitPosition;
    // A hit from the right gives 1, one from the left -1, and one straight above or below 0. With
    // the human at x = 2 and the hit at x = 3, away.x is -1 and the sign is 1.
    hit.sideSign = Approximately(away.x, 0) ? 0.0f : (away.x < 0 ? 1.0f : -1.0f);
    hit.worldLean = Normalized(away);
    // Undoing the human's rotation brings the lean into its own space. Its length is the distance
    // of the hit, capped at 1: a hit 0.3 away leans by 0.3, one 5 away by 1.
    hit.lean = Rotated(hit.worldLean, -Owner().Rotation()) * std::min(Length(away), 1.0f);
}

void HumanBase::ApplyManualClickDamage(int damage, bool ignoreArmor, bool isCritical)
{
    if (IsDead())
        return;
    SuppressIdleFacing();

    hit.criticalClick = isCritical;
    // The sound, the bubble, the effect and the death all read the flag during the call below.
    // Clearing it on leaving keeps later damage that is no click from counting as critical.
    const ScopeExit endOfClick([this] { hit.criticalClick = false; });
    if (ignoreArmor)
        ApplyPureDamage(damage);
    else
        TakeDamage(damage);
}

void HumanBase::ApplyManualClickDamageAmbient(int damage, bool ignoreArmor, bool isCritical)
{
    hit.detachVfx = true;
    ApplyManualClickDamage(damage, ignoreArmor, isCritical);
}

// Armor is used up first and hp pays the rest. With armor 3, a hit of 5 leaves armor 0 and takes 2
// hp.
void HumanBase::TakeDamage(int damage)
{
    if (IsDead())
        return;
    // A negative hit would otherwise pass through the min below and raise armor.
    damage = std::max(0, damage);

    const int absorbed = std::min(armor, damage);
    armor -= absorbed;
    if (absorbed > 0)
        Log::Info("{} absorbed {} damage with armor. Armor left: {}", Owner().Name(), absorbed, armor);
    if (damage > absorbed)
        LoseHP(damage - absorbed, "damage");
    // Gets the whole hit, with the part that armor took, so the number shown for the hit of 5 is
    // 5. A hit of 0 still gets its reaction.
    ReactToHit(damage);
}

// Goes past armor straight to hp. Unlike in TakeDamage, a hit of 0 or less has no reaction at all.
void HumanBase::ApplyPureDamage(int damage)
{
    if (damage <= 0 || IsDead())
        return;
    LoseHP(damage, "pure damage");
    ReactToHit(damage);
}

void HumanBase::TakeLethalDamage()
{
    // With armor 5 and maxHP 20 this deals 1025: armor takes 5 and hp loses 1020. The pure damage
    // after it then finds the human dead and does nothing.
    TakeDamage(SaturatingAdd(SaturatingAdd(armor, maxHP), LethalMargin));
    // A sum that saturated may have fallen short.
    ApplyPureDamage(hp);
}

void HumanBase::LoseHP(int amount, std::string_view kindOfDamage)
{
    // Traits hear only of the hp that was there to lose, while hp itself may fall below 0: with hp
    // 3 and a hit of 10, they are told 3 and hp ends at -7.
    const int lost = std::min(hp, amount);
    hp -= amount;
    Log::Info("{} took {} {}. Remaining HP: {}", Owner().Name(), amount, kindOfDamage, hp);
    if (auto* traits = Owner().Get<TraitContainer>())
        traits->NotifyDamageTaken(lost);
}

void HumanBase::ReactToHit(int damage)
{
    // Asked once, after LoseHP has changed hp and told the traits, so that the effect, the bubble
    // and the last branch agree.
    const bool dying = IsDead();
    if (damage > 0)
        PlayHitVfx(dying);
    if (const auto numbers = DamageNumberManager::Instance())
        numbers->ShowHumanDamage(damage, &Owner());
    PlayHitSound();

    if (thoughtBubble && !dying)
        thoughtBubble->ShowHit(hit.criticalClick, true);
    if (const auto run = HumanManager::Instance(); run && hit.criticalClick)
        run->NotifyManualCriticalHit(this);

    // Stays last: PlayHitReaction clears the lean that PlayHitVfx needs, and Die may schedule the
    // destruction of the owner.
    if (dying)
        Die();
    else
        PlayHitReaction();
}

void HumanBase::PlayHitSound()
{
    // The plain hand sound is the fallback for when PlayWeaponHit returns false.
    if (const auto audio = AudioManager::Instance(); audio && !audio->PlayWeaponHit(hit.criticalClick))
        audio->PlayOneShot(AudioManager::AudioId::RichHandHit);
}

void HumanBase::PlayHitReaction()
{
    if (skeletonAnimationManager)
        skeletonAnimationManager->PlayHitReaction();
    // The lean serves one hit. Left in place, it would be repeated by a later hit for which no
    // direction was registered.
    const Vec2 lean = std::exchange(hit.lean, Vec2(0));
    hit.worldLean = Vec2(0);
    if (const auto tweens = TweenService::Instance())
        tweens->TryPlayRichHandShake(&Owner(), lean, hit.criticalClick);
}

void HumanBase::PlayHitVfx(bool detachFromPivotIfDying)
{
    // The exchange comes first so that it also runs for a dying human; behind the || it would be
    // skipped and the flag would leak into a later hit.
    const bool detach = std::exchange(hit.detachVfx, false) || detachFromPivotIfDying;
    const WeaponDefinition* weapon = WeaponManager::CurrentWeapon();
    if (!weapon)
        return;
    // A critical click falls back to the ordinary effect when the weapon has no critical one.
    const SceneObject* source = hit.criticalClick && weapon->CriticalHitVfxTemplate() ? weapon->CriticalHitVfxTemplate()
                                                                                      : weapon->HitVfxTemplate();
    if (!source)
        return;

    const auto skills = SkillManager::Instance();
    const std::optional<Vec2> clickPoint = skills ? skills->TryConsumeLastClickWorldPosition() : std::nullopt;
    // The human's own rotation counts only when the effect sits on the human; at a click point the
    // base is 0. A registered hit direction overrides both.
    const float baseRotation = clickPoint ? 0 : Owner().Rotation();
    SceneObject& effect =
        Instantiate(*source, {.position = clickPoint.value_or(Owner().Position()),
                              .rotation = hit.worldLean == Vec2(0) ? baseRotation : AngleOf(hit.worldLean)});
    VfxAutoDestroy::Attach(&effect);
    // An effect at a click point stays where the click was. A dying human's effect must not become
    // its child, or HideAfterDeath would switch it off with the body.
    if (!clickPoint && !detach && weapon->ParentHitVfxToPivot())
        effect.SetParent(&Owner(), Keep::World);
}

void HumanBase::PlaySound(const AudioClip& clip)
{
    PlayOwnSound(Owner(), clip);
}

void HumanBase::Die()
{
    // Whatever it was doing ends here: its night, its walk, its fade and its idle flips.
    StopAllRoutines();
    // The fade may have been cut off halfway, which would leave the body partly transparent.
    ApplyVisualAlpha(1);
    if (thoughtBubble)
        thoughtBubble->ShowDead();

    // The pop has to stop before the scale is reset, or it could go on writing its own scale over
    // the full one.
    TweenService::StopSpawnPop(&FacingRoot());
    ResetFacingScale();
    TweenService::StopRichHandShake(&Owner());
    StopSwaying();
    PlayDieSound();

    const auto tweens = TweenService::Instance();
    // False both when there is no tween service and when the service declines; the body is then
    // hidden and destroyed here.
    const bool launched =
        tweens &&
        tweens->TryPlayHumanDeathPhysics(
            this, hit.sideSign, hit.criticalClick, IfSet(useCustomDeathPhysicsSettings, customDeathPhysicsSettings),
            IfSet(useCustomCriticalDeathPhysicsSettings, customCriticalDeathPhysicsSettings));
    if (!launched) {
        HideAfterDeath();
        const auto audio = AudioManager::Instance();
        // The owner outlives its hidden body by the length of the die clip, or by 0 seconds when
        // there is no audio manager.
        Owner().DestroyAfter(audio ? audio->GetClip(AudioManager::AudioId::HumanDie).Length() : 0);
    }
    HumanManager::SafeNotifyHumanDied(this);
}

void HumanBase::PlayDieSound()
{
    PlayCue(AudioManager::AudioId::HumanDie);
}

void HumanBase::HideAfterDeath()
{
    for (Renderer* renderer : Owner().GetAllInChildren<Renderer>(Search::Active))
        renderer->SetEnabled(false);
    for (Collider* collider : Owner().GetAllInChildren<Collider>(Search::Active))
        collider->SetEnabled(false);
}

Vec2 HumanBase::CoinCollectWorldPosition() const
{
    return CoinCollectPivot().Position();
}

} // namespace tapgrove

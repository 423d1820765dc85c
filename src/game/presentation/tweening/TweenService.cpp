/*
 * Starts, replaces and stops the tweens that animate humans, UI elements and coins. Most looping
 * or pulsing effects carry an id made of a kind and the target's id, so starting one ends its
 * predecessor without a stored handle. Leans and shakes also share an entry in `jolts`, which
 * holds the position that both return to. Death launches and coin flights are passed on to
 * `launches` and `coins` after the checks made here, and the late update clears out finished
 * launches and jolts.
 */
#include "game/presentation/tweening/TweenService.h"

#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "game/progression/weapons/WeaponDefinition.h"
#include "game/progression/weapons/WeaponManager.h"
#include "game/units/humans/HumanBase.h"

#include <algorithm>

namespace tapgrove {
namespace {

constexpr std::string_view WalkSway = "HumanWalkSway_";
constexpr std::string_view SpawnPop = "HumanSpawnPop_";
constexpr std::string_view HitLean = "RichHandShake_";
constexpr std::string_view UiScalePulse = "UiScalePulse_";
constexpr std::string_view UiHoverScale = "UiHoverScale_";

// Target 42 with the kind WalkSway gives "HumanWalkSway_42". Kinds with different prefixes can run
// together on one target, while two tweens with the same prefix replace each other.
std::string IdOf(std::string_view kind, const SceneObject& target)
{
    return fmt::format("{}{}", kind, target.Id());
}

void Stop(std::string_view kind, const SceneObject* target)
{
    if (target)
        Tweens::KillId(IdOf(kind, *target));
}

/// A new sequence in place of the target's running one of that kind.
Sequence Replace(std::string_view kind, const SceneObject& target)
{
    // The old tween has to go before the new sequence takes the id, or KillId would hit the new
    // one too.
    Stop(kind, &target);
    return Tweens::NewSequence().SetId(IdOf(kind, target));
}

/// A pulse from one scale to another that ends at `end` even when it is cut short.
Tween PlayPulse(std::string_view kind, SceneObject* target, Vec2 start, Vec2 full, Vec2 end,
                const ScalePulseSettings& settings)
{
    if (!target)
        return {};
    const Sequence sequence = Replace(kind, *target);
    // Set after Replace, because killing an earlier pulse runs its settle step, which would
    // overwrite the start scale with the old end scale.
    target->SetLocalScale(start);
    const auto settle = [target, end] { target->SetLocalScale(end); };
    return TweenService::AppendScalePulse(sequence, *target, full, end, settings).OnKill({target, settle});
}

} // namespace

// The limits given here concern the stored defaults. The static overloads take values from any
// caller and so guard their own arguments.
void TweenService::Describe(Fields<TweenService>& fields)
{
    fields.Add("humanSwayCycleDuration", &TweenService::humanSwayCycleDuration).Min(0.01);
    fields.Add("humanSwayAngle", &TweenService::humanSwayAngle).Range(0, 45);
    fields.Add("humanSwayEase", &TweenService::humanSwayEase);
    fields.Add("defaultSpawnPopEnabled", &TweenService::defaultSpawnPopEnabled);
    fields.Add("defaultSpawnGrowDuration", &TweenService::defaultSpawnGrowDuration).Min(0.01);
    fields.Add("defaultSpawnSettleDuration", &TweenService::defaultSpawnSettleDuration).Min(0.01);
    fields.Add("defaultSpawnOvershootMultiplier", &TweenService::defaultSpawnOvershootMultiplier).Min(1);
    fields.Add("defaultSpawnGrowEase", &TweenService::defaultSpawnGrowEase);
    fields.Add("defaultSpawnSettleEase", &TweenService::defaultSpawnSettleEase);
    fields.Add("defaultHumanDeathPhysics", &TweenService::defaultHumanDeathPhysics);
    fields.Add("defaultCriticalDeathPhysics", &TweenService::defaultCriticalDeathPhysics);
    fields.Add("weaponLeanConfigs", &TweenService::weaponLeanConfigs);
    fields.Include(&TweenService::coins);
}

void TweenService::OnLateUpdate()
{
    launches.Cull();
    // An entry is needed only while a lean or a shake runs. JoltOf makes a fresh one for the next
    // hit, so dropping it here just keeps the map from growing with each target that was ever hit.
    std::erase_if(jolts, [](const auto& entry) { return !entry.second.lean && !entry.second.shake; });
}

Tween TweenService::StartHumanWalkSway(SceneObject* target, Action onCycleComplete) const
{
    return StartHumanWalkSway(target, humanSwayCycleDuration, humanSwayAngle, Tween::Endless, humanSwayEase,
                              std::move(onCycleComplete));
}

Tween TweenService::StartHumanWalkSway(SceneObject* target, float cycleDuration, float angle, int loopCount, Ease ease,
                                       Action onCycleComplete)
{
    // An angle of zero or less means no sway, so it also ends one that is running.
    if (!target || angle <= 0 || Approximately(angle, 0)) {
        Stop(WalkSway, target);
        return {};
    }
    // The three steps add up to no net rotation, so each loop starts from the same pose. With an
    // angle of 8 and a duration of 0.6, the target turns +8 in 0.3 s, -16 in 0.6 s and +8 in 0.3
    // s. One loop therefore lasts 1.2 s, twice `cycleDuration`.
    const float swing = std::max(ShortestTweenStep, cycleDuration);
    return Replace(WalkSway, *target)
        .Append(Tweens::RotateBy(*target, angle, swing / 2).SetEase(ease))
        .Append(Tweens::RotateBy(*target, -2 * angle, swing).SetEase(ease))
        .Append(Tweens::RotateBy(*target, angle, swing / 2).SetEase(ease))
        .SetLoops(loopCount)
        .OnLoop(std::move(onCycleComplete));
}

void TweenService::StopHumanWalkSway(SceneObject* target)
{
    Stop(WalkSway, target);
}

Tween TweenService::PlaySpawnPop(SceneObject* target, Vec2 targetScale) const
{
    // When pops are off the target is not touched, so it keeps the scale the caller gave it.
    if (!defaultSpawnPopEnabled)
        return {};
    return PlaySpawnPop(target, targetScale, defaultSpawnOvershootMultiplier, defaultSpawnGrowDuration,
                        defaultSpawnSettleDuration, defaultSpawnGrowEase, defaultSpawnSettleEase);
}

Tween TweenService::PlaySpawnPop(SceneObject* target, Vec2 targetScale, float overshootMultiplier, float growDuration,
                                 float settleDuration, Ease growEase, Ease settleEase)
{
    // For a target scale of 1 and the default numbers, the scale goes from 0 to 1.18 in 0.22 s and
    // then to 1 in 0.14 s.
    return PlayPulse(SpawnPop, target, Vec2{0}, targetScale, targetScale,
                     {overshootMultiplier, growDuration, settleDuration, growEase, settleEase});
}

void TweenService::StopSpawnPop(SceneObject* target)
{
    Stop(SpawnPop, target);
}

// Reads the target's position only when neither a lean nor a shake is running. If a lean has
// pushed a target from x = 2 to x = 2.3 when a shake starts, the rest position stays 2; reading it
// again would shift the target a little with each overlapping hit. The reference holds until
// OnLateUpdate erases the entry.
TweenService::Jolt& TweenService::JoltOf(const SceneObject& target)
{
    Jolt& jolt = jolts[target.Id()];
    if (!jolt.lean && !jolt.shake)
        jolt.restPosition = target.LocalPosition();
    return jolt;
}

bool TweenService::TryPlayRichHandShake(SceneObject* target, Vec2 impactForce, bool useCritical)
{
    return bool(PlayRichHandShake(target, impactForce, useCritical));
}

Tween TweenService::PlayRichHandShake(SceneObject* target, Vec2 impactForce, bool useCritical)
{
    return PlayRichHandShake(target, impactForce, TryGetSelectedLeanConfig(), useCritical);
}

Tween TweenService::PlayRichHandShake(SceneObject* target, Vec2 impactForce, const WeaponLeanConfig& config,
                                      bool useCritical)
{
    if (!target)
        return {};
    // Comes before the pose is read: killing a running lean restores its rotation and position, so
    // the new lean starts from the upright pose and not from a half-tipped one.
    const Sequence sequence = Replace(HitLean, *target);
    Jolt& jolt = JoltOf(*target);
    const Vec2 position = jolt.restPosition;
    const float rotation = target->LocalRotation();

    // Only forces longer than 1 are shortened, so a weaker hit leans less: a force of (0.5, 0)
    // gives half the angle and half the push.
    Vec2 direction = Length(impactForce) > 1 ? Normalized(impactForce) : impactForce;
    // A force with no length has no direction, so the hit counts as one along positive x.
    if (LengthSquared(direction) <= std::numeric_limits<float>::denorm_min())
        direction = {1, 0};
    const LeanSettings lean = config.GetLeanSettings(useCritical);
    // The turn follows the horizontal part alone, with its sign reversed. A lean angle of 10 gives
    // -10 for a direction of (1, 0), +6 for (-0.6, 0.8) and none for a purely vertical hit.
    const float turn = -std::max(0.0f, lean.LeanAngle) * direction.x;
    const Vec2 push = direction * std::max(0.0f, lean.ForceStrength);

    // `share` is the part of the full lean reached at the end of the phase: 1 tips the target
    // over, 0 brings it back. The interval gives the phase its length even when there is neither
    // turn nor push to join to it.
    const auto appendPhase = [&](float share, float duration, Ease ease) {
        const float seconds = std::max(ShortestTweenStep, duration);
        sequence.AppendInterval(seconds);
        if (turn != 0)
            sequence.Join(Tweens::Rotate(*target, rotation + turn * share, seconds).SetEase(ease));
        if (push != Vec2{0})
            sequence.Join(Tweens::MoveLocal(*target, position + push * share, seconds).SetEase(ease));
    };
    appendPhase(1, lean.LeanDuration, lean.LeanEase);
    appendPhase(0, lean.ReturnDuration, lean.ReturnEase);

    // Position and rotation are captured by value, so restoring them does not depend on the entry
    // in `jolts`.
    const auto restorePose = [target, position, rotation] {
        target->SetLocalRotation(rotation);
        target->SetLocalPosition(position);
    };
    return jolt.lean = sequence.OnKill({target, restorePose});
}

void TweenService::StopRichHandShake(SceneObject* target)
{
    Stop(HitLean, target);
}

// The lean is found through its id, but a shake has none and is killed through the handle in its
// entry. Using `find` avoids creating an entry for a target that was never hit.
void TweenService::StopJolts(SceneObject& target)
{
    StopRichHandShake(&target);
    if (const auto jolt = jolts.find(target.Id()); jolt != jolts.end())
        jolt->second.shake.Kill();
}

void TweenService::Shake(SceneObject* target, bool useCritical)
{
    PlayShake(target, ResolveShakeSettings(useCritical));
}

// Starts from the selected weapon's normal shake, not its critical one, and replaces just the
// duration and the strength.
void TweenService::Shake(SceneObject* target, float duration, float strength)
{
    PlayShake(target, ResolveShakeSettings().With(duration, strength));
}

// The ease is the one value still taken from the selected weapon.
void TweenService::Shake(SceneObject* target, float duration, float strength, int vibrato, float randomness,
                         bool fadeOut)
{
    PlayShake(target, ResolveShakeSettings().With(duration, strength, vibrato, randomness, fadeOut));
}

ShakeSettings TweenService::ResolveShakeSettings(bool useCritical) const
{
    return TryGetSelectedLeanConfig().GetShakeSettings(useCritical);
}

void TweenService::PlayShake(SceneObject* target, const ShakeSettings& settings)
{
    // Returns before anything is killed, so a request with no duration or strength leaves running
    // tweens alone.
    if (!target || settings.Duration <= 0 || settings.Strength <= 0)
        return;
    // Precedes JoltOf, which may copy the target's current position; that position should be read
    // after the other tweens have been ended.
    Tweens::KillTarget(*target, Completing::Yes);

    Jolt& jolt = JoltOf(*target);
    const auto restorePosition = [target, position = jolt.restPosition] { target->SetLocalPosition(position); };
    const ShakePattern pattern{Vec2{settings.Strength}, std::max(1, settings.Vibrato),
                               std::clamp(settings.Randomness, 0.0f, 180.0f), settings.FadeOut};
    jolt.shake =
        Tweens::Shake(*target, settings.Duration, pattern).SetEase(settings.Ease).OnKill({target, restorePosition});
}

// The reference points either into `weaponLeanConfigs`, where it lasts until that list changes, or
// to a static default that outlives the call.
const WeaponLeanConfig& TweenService::TryGetSelectedLeanConfig() const
{
    static const WeaponLeanConfig DefaultLeanConfig;
    const WeaponLeanConfig* config = TryGetLeanConfig(WeaponManager::CurrentWeapon());
    if (!config)
        config = TryGetLeanConfig(nullptr);
    return config ? *config : DefaultLeanConfig;
}

// The first match wins if a weapon is listed twice. A null weapon matches the entry whose own
// weapon is empty, which is how the fallback entry is found.
const WeaponLeanConfig* TweenService::TryGetLeanConfig(const WeaponDefinition* weapon) const
{
    const auto found = std::find_if(weaponLeanConfigs.begin(), weaponLeanConfigs.end(),
                                    [weapon](const WeaponLeanConfig& config) { return config.weapon.get() == weapon; });
    return found == weaponLeanConfigs.end() ? nullptr : &*found;
}

bool TweenService::TryPlayHumanDeathPhysics(HumanBase* human, float hitSideSign, bool wasCriticalKill,
                                            const std::optional<HumanDeathPhysicsSettings>& settings,
                                            const std::optional<CriticalDeathPhysicsOverrides>& overrides)
{
    if (!IsActiveAndEnabled() || !human)
        return false;
    // A human already in flight counts as handled. Returning false would tell the caller to remove
    // it in mid-air.
    if (launches.Contains(*human))
        return true;

    // Launch needs sanitized settings. They stay so after ApplyTo, which puts its own ranges in
    // order. The `enabled` test comes first, so a critical kill cannot bring back a launch that is
    // switched off.
    const HumanDeathPhysicsSettings launch = settings.value_or(defaultHumanDeathPhysics).Sanitized();
    if (!launch.enabled)
        return false;
    const CriticalDeathPhysicsOverrides critical = overrides.value_or(defaultCriticalDeathPhysics);
    launches.Launch(*human, hitSideSign, wasCriticalKill && critical.enabled ? critical.ApplyTo(launch) : launch);
    return true;
}

bool TweenService::PlayCoinCollectFx(Vec2 worldPoint, int coinCount)
{
    // The tests run from left to right, so `coins` is not asked to play for a count of zero or
    // while the service is inactive.
    return coinCount > 0 && IsActiveAndEnabled() && coins.Play(*this, worldPoint, coinCount);
}

bool TweenService::PlayCoinCollectFx(const HumanBase* human, int coinCount)
{
    return human && PlayCoinCollectFx(human->CoinCollectWorldPosition(), coinCount);
}

void TweenService::SetCoinFxCanvas(Canvas* canvas)
{
    coins.coinFxCanvas = canvas;
}

void TweenService::SetCoinFxWorldCamera(Camera* camera)
{
    coins.coinFxWorldCamera = camera;
}

// Sanitizes the settings itself, so callers can pass raw ones. The steps go onto the given
// sequence, and the result may be ignored or used for chaining.
Sequence TweenService::AppendScalePulse(const Sequence& sequence, SceneObject& target, Vec2 fullScale, Vec2 endScale,
                                        const ScalePulseSettings& settings)
{
    const ScalePulseSettings safe = settings.Sanitized();
    return sequence
        .Append(Tweens::Scale(target, fullScale * safe.overshootMultiplier, safe.growDuration).SetEase(safe.growEase))
        .Append(Tweens::Scale(target, endScale, safe.settleDuration).SetEase(safe.settleEase));
}

Sequence TweenService::PlayScalePulseOnce(SceneObject* target, Vec2 targetScale,
                                          const ScalePulseSettings& enterSettings, float holdDuration,
                                          const ScalePulseSettings& exitSettings, Action onComplete)
{
    if (!target)
        return {};
    // Comes before the scale is set, since a killed pulse may write its end scale. With a target
    // scale of 1 and overshoots of 1.2, the scale then runs 0, 1.2, 1, holds, and goes on to 1.2
    // and 0.
    Tweens::KillTarget(*target);
    target->SetLocalScale({0, 0});
    const Sequence sequence = Tweens::NewSequence();
    AppendScalePulse(sequence, *target, targetScale, targetScale, enterSettings);
    sequence.AppendInterval(std::max(0.0f, holdDuration));
    return AppendScalePulse(sequence, *target, targetScale, Vec2{0}, exitSettings).OnComplete(std::move(onComplete));
}

Tween TweenService::PlayUiScaleIn(SceneObject* target, Vec2 targetScale, const ScalePulseSettings& settings)
{
    return PlayPulse(UiScalePulse, target, Vec2{0}, targetScale, targetScale, settings);
}

// Shares its kind with PlayUiScaleIn, so either one replaces the other. The target swells before
// it vanishes: from 1 to 1.1 and then to 0 with an overshoot of 1.1.
Tween TweenService::PlayUiScaleOut(SceneObject* target, Vec2 visibleScale, const ScalePulseSettings& settings)
{
    return PlayPulse(UiScalePulse, target, visibleScale, visibleScale, Vec2{0}, settings);
}

void TweenService::StopUiScaleTween(SceneObject* target)
{
    Stop(UiScalePulse, target);
}

Tween TweenService::PlayUiHoverScale(SceneObject* target, Vec2 baseScale, float hoverMultiplier, float duration,
                                     Ease ease)
{
    // A multiplier below 1 counts as 1, so hovering never shrinks the target. Without a positive
    // duration the scale jumps straight to this value.
    const Vec2 hoverScale = baseScale * std::max(1.0f, hoverMultiplier);
    if (!target || duration <= 0) {
        StopUiHoverScale(target, hoverScale);
        return {};
    }
    Stop(UiHoverScale, target);
    // No start scale is set, so the growth continues from whatever scale the target has now.
    return Tweens::Scale(*target, hoverScale, duration).SetEase(ease).SetId(IdOf(UiHoverScale, *target));
}

void TweenService::StopUiHoverScale(SceneObject* target, std::optional<Vec2> resetScale)
{
    // The tween must end before the reset, or its next step would overwrite the scale.
    Stop(UiHoverScale, target);
    if (target && resetScale)
        target->SetLocalScale(*resetScale);
}

Sequence TweenService::CreateSequence()
{
    return Tweens::NewSequence();
}

Sequence TweenService::CreateSequenceWithDelay(float delay)
{
    // A delay of zero or less adds no interval.
    return delay > 0 ? CreateSequence().AppendInterval(delay) : CreateSequence();
}

Tween TweenService::FadeCanvasGroup(CanvasGroup* group, float alpha, float duration, Ease ease)
{
    if (!group)
        return {};
    Tweens::KillTarget(*group);
    return Tweens::Fade(*group, Clamp01(alpha), duration).SetEase(ease);
}

Tween TweenService::MoveRectAnchoredPosition(SceneObject* rect, Vec2 position, float duration, Ease ease, bool snapping)
{
    if (!rect)
        return {};
    Tweens::KillTarget(*rect);
    return Tweens::MoveAnchored(*rect, position, duration, snapping ? Snap::Yes : Snap::No).SetEase(ease);
}

Sequence TweenService::AnimateSliderValue(Slider* slider, float value, float delay, float duration, Ease ease)
{
    if (!slider)
        return {};
    Tweens::KillTarget(*slider);
    // The sequence itself is tied to the slider so that the next call's KillTarget can find it,
    // even during the delay.
    return CreateSequenceWithDelay(delay).SetTarget(*slider).Append(
        Tweens::SliderValue(*slider, value, duration).SetEase(ease));
}

} // namespace tapgrove

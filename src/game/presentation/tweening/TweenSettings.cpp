/*
 * Names the tunable fields for the field system and turns raw settings into values the effects can
 * use. Each Describe lists a type's fields, some with limits; Sanitized and ApplyTo return
 * corrected copies and leave the stored settings as they were. GetLeanSettings and
 * GetShakeSettings pick the normal or the critical half of a weapon's entry, and With replaces
 * single values of a shake. DrawEffectRange picks the random number for a launch from ranges that
 * have been put in order.
 */
#include "game/presentation/tweening/TweenSettings.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "game/progression/weapons/WeaponDefinition.h"

#include <algorithm>

namespace tapgrove {
namespace {

// Accepts the two ends either way round: (70, 20) becomes (20, 70), and an ordered range is
// unchanged.
Vec2 InOrder(Vec2 range)
{
    return {std::min(range.x, range.y), std::max(range.x, range.y)};
}

} // namespace

void ScalePulseSettings::Describe(Fields<ScalePulseSettings>& fields)
{
    fields.Add("overshootMultiplier", &ScalePulseSettings::overshootMultiplier);
    fields.Add("growDuration", &ScalePulseSettings::growDuration);
    fields.Add("settleDuration", &ScalePulseSettings::settleDuration);
    fields.Add("growEase", &ScalePulseSettings::growEase);
    fields.Add("settleEase", &ScalePulseSettings::settleEase);
}

// An overshoot below 1 would make the first step stop short of the full scale, so 0.8 becomes 1.
// Zero or negative durations are raised to the shortest step.
ScalePulseSettings ScalePulseSettings::Sanitized() const
{
    return {std::max(1.0f, overshootMultiplier), std::max(ShortestTweenStep, growDuration),
            std::max(ShortestTweenStep, settleDuration), growEase, settleEase};
}

// The limits cover single numbers only. Nothing here orders the two ends of a range, which is left
// to Sanitized.
void HumanDeathPhysicsSettings::Describe(Fields<HumanDeathPhysicsSettings>& fields)
{
    fields.Add("enabled", &HumanDeathPhysicsSettings::enabled);
    fields.Add("angleRangeDegrees", &HumanDeathPhysicsSettings::angleRangeDegrees);
    fields.Add("useDirectionalAngleRanges", &HumanDeathPhysicsSettings::useDirectionalAngleRanges);
    fields.Add("leftAngleRangeDegrees", &HumanDeathPhysicsSettings::leftAngleRangeDegrees);
    fields.Add("rightAngleRangeDegrees", &HumanDeathPhysicsSettings::rightAngleRangeDegrees);
    fields.Add("forceRange", &HumanDeathPhysicsSettings::forceRange);
    fields.Add("spinSpeedRange", &HumanDeathPhysicsSettings::spinSpeedRange);
    fields.Add("gravityScale", &HumanDeathPhysicsSettings::gravityScale).Min(0);
    fields.Add("offscreenPadding", &HumanDeathPhysicsSettings::offscreenPadding).Min(0);
    fields.Add("maxLifetime", &HumanDeathPhysicsSettings::maxLifetime).Min(0);
    fields.Add("disableHealthUI", &HumanDeathPhysicsSettings::disableHealthUI);
}

HumanDeathPhysicsSettings HumanDeathPhysicsSettings::Sanitized() const
{
    HumanDeathPhysicsSettings safe = *this;
    // The list holds pointers into the copy, so the loop changes `safe` itself and not
    // temporaries.
    for (Vec2* range : {&safe.angleRangeDegrees, &safe.leftAngleRangeDegrees, &safe.rightAngleRangeDegrees,
                        &safe.forceRange, &safe.spinSpeedRange})
        *range = InOrder(*range);
    // A negative lifetime becomes 0, which DeathLaunches::IsOver reads as no time limit rather
    // than as one already over.
    for (float* amount : {&safe.gravityScale, &safe.offscreenPadding, &safe.maxLifetime})
        *amount = std::max(0.0f, *amount);
    return safe;
}

void CriticalDeathPhysicsOverrides::Describe(Fields<CriticalDeathPhysicsOverrides>& fields)
{
    fields.Add("enabled", &CriticalDeathPhysicsOverrides::enabled);
    fields.Add("leftAngleRangeDegrees", &CriticalDeathPhysicsOverrides::leftAngleRangeDegrees);
    fields.Add("rightAngleRangeDegrees", &CriticalDeathPhysicsOverrides::rightAngleRangeDegrees);
    fields.Add("forceRange", &CriticalDeathPhysicsOverrides::forceRange);
    fields.Add("spinSpeedRange", &CriticalDeathPhysicsOverrides::spinSpeedRange);
}

// Works on its own copy of the base settings. Angles, force and spin are replaced, while gravity,
// padding, lifetime, the health bar choice and `enabled` stay those of the normal launch.
HumanDeathPhysicsSettings CriticalDeathPhysicsOverrides::ApplyTo(HumanDeathPhysicsSettings settings) const
{
    const Vec2 left = InOrder(leftAngleRangeDegrees);
    const Vec2 right = InOrder(rightAngleRangeDegrees);
    settings.useDirectionalAngleRanges = true;
    settings.leftAngleRangeDegrees = left;
    settings.rightAngleRangeDegrees = right;
    // Spans both sides for a hit without a side, where the general range is used. Left (100, 150)
    // and right (30, 80) give (30, 150), which also takes in the gap between them.
    settings.angleRangeDegrees = {std::min(left.x, right.x), std::max(left.y, right.y)};
    settings.forceRange = InOrder(forceRange);
    settings.spinSpeedRange = InOrder(spinSpeedRange);
    return settings;
}

// An empty optional keeps the current value, while a given zero counts as a value: With(0, 2)
// yields a duration of 0, and PlayShake then plays nothing. The members are filled by position, so
// the order here must match their declaration.
ShakeSettings ShakeSettings::With(std::optional<float> duration, std::optional<float> strength,
                                  std::optional<int> vibrato, std::optional<float> randomness,
                                  std::optional<bool> fadeOut, std::optional<tapgrove::Ease> ease) const
{
    return {duration.value_or(Duration),     strength.value_or(Strength), vibrato.value_or(Vibrato),
            randomness.value_or(Randomness), fadeOut.value_or(FadeOut),   ease.value_or(Ease)};
}

// The normal and the critical half carry the same limits, so a change to one usually belongs in
// the other as well. An entry whose `weapon` is left empty serves as the fallback for weapons
// without their own.
void WeaponLeanConfig::Describe(Fields<WeaponLeanConfig>& fields)
{
    fields.Add("weapon", &WeaponLeanConfig::weapon);
    fields.Add("leanDuration", &WeaponLeanConfig::leanDuration).Min(0.01);
    fields.Add("returnDuration", &WeaponLeanConfig::returnDuration).Min(0.01);
    fields.Add("leanAngle", &WeaponLeanConfig::leanAngle).Range(0, 90);
    fields.Add("leanForceStrength", &WeaponLeanConfig::leanForceStrength).Min(0);
    fields.Add("leanEase", &WeaponLeanConfig::leanEase);
    fields.Add("returnEase", &WeaponLeanConfig::returnEase);
    fields.Add("criticalLeanDuration", &WeaponLeanConfig::criticalLeanDuration).Min(0.01);
    fields.Add("criticalReturnDuration", &WeaponLeanConfig::criticalReturnDuration).Min(0.01);
    fields.Add("criticalLeanAngle", &WeaponLeanConfig::criticalLeanAngle).Range(0, 90);
    fields.Add("criticalLeanForceStrength", &WeaponLeanConfig::criticalLeanForceStrength).Min(0);
    fields.Add("criticalLeanEase", &WeaponLeanConfig::criticalLeanEase);
    fields.Add("criticalReturnEase", &WeaponLeanConfig::criticalReturnEase);
    fields.Add("shakeDuration", &WeaponLeanConfig::shakeDuration).Min(0);
    fields.Add("shakeStrength", &WeaponLeanConfig::shakeStrength).Min(0);
    fields.Add("shakeVibrato", &WeaponLeanConfig::shakeVibrato).Min(1);
    fields.Add("shakeRandomness", &WeaponLeanConfig::shakeRandomness).Range(0, 180);
    fields.Add("shakeFadeOut", &WeaponLeanConfig::shakeFadeOut);
    fields.Add("shakeEase", &WeaponLeanConfig::shakeEase);
    fields.Add("criticalShakeDuration", &WeaponLeanConfig::criticalShakeDuration).Min(0);
    fields.Add("criticalShakeStrength", &WeaponLeanConfig::criticalShakeStrength).Min(0);
    fields.Add("criticalShakeVibrato", &WeaponLeanConfig::criticalShakeVibrato).Min(1);
    fields.Add("criticalShakeRandomness", &WeaponLeanConfig::criticalShakeRandomness).Range(0, 180);
    fields.Add("criticalShakeFadeOut", &WeaponLeanConfig::criticalShakeFadeOut);
    fields.Add("criticalShakeEase", &WeaponLeanConfig::criticalShakeEase);
}

// The values are matched to LeanSettings by position. Several neighbours are plain floats, so a
// swapped pair would still compile and would quietly trade, say, the angle for the force.
LeanSettings WeaponLeanConfig::GetLeanSettings(bool critical) const
{
    if (critical)
        return {criticalLeanDuration,      criticalReturnDuration, criticalLeanAngle,
                criticalLeanForceStrength, criticalLeanEase,       criticalReturnEase};
    return {leanDuration, returnDuration, leanAngle, leanForceStrength, leanEase, returnEase};
}

// Filled by position as well, with duration before strength. The limits in Describe are not
// applied again here; PlayShake does its own checks before it uses the values.
ShakeSettings WeaponLeanConfig::GetShakeSettings(bool critical) const
{
    if (critical)
        return {criticalShakeDuration,   criticalShakeStrength, criticalShakeVibrato,
                criticalShakeRandomness, criticalShakeFadeOut,  criticalShakeEase};
    return {shakeDuration, shakeStrength, shakeVibrato, shakeRandomness, shakeFadeOut, shakeEase};
}

// Ends that are nearly equal stand for a fixed value: (5, 5) returns 5 and takes no number from
// the effects generator. Otherwise the ends must be in order, which Sanitized and ApplyTo see to.
float DrawEffectRange(Vec2 range)
{
    return Approximately(range.x, range.y) ? std::max(0.0f, range.x) : Random::Effects().Range(range.x, range.y);
}

} // namespace tapgrove

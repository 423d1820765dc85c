#pragma once

// The authored records of `TweenService`, which offers each under its own name.

#include "engine/content/Assets.h"
#include "engine/content/FieldList.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

#include <optional>

namespace tapgrove {

class WeaponDefinition;

/// A scale change in two steps: past the mark, then to it.
struct ScalePulseSettings {
    static void Describe(Fields<ScalePulseSettings>& fields);

    /// With an overshoot of at least 1 and durations above 0.
    ScalePulseSettings Sanitized() const;

    float overshootMultiplier = 1;
    float growDuration = 0;
    float settleDuration = 0;
    Ease growEase = Ease::OutBack;
    Ease settleEase = Ease::InOutSine;
};

/// How a killed human is flung off the screen. Each `Vec2` is a range to draw from.
struct HumanDeathPhysicsSettings {
    static void Describe(Fields<HumanDeathPhysicsSettings>& fields);
    static HumanDeathPhysicsSettings Default() { return {}; }

    /// With each range in order and nothing negative that cannot be.
    HumanDeathPhysicsSettings Sanitized() const;

    bool enabled = true;
    Vec2 angleRangeDegrees{60, 120};
    bool useDirectionalAngleRanges = false;
    /// By the side that the human was hit on.
    Vec2 leftAngleRangeDegrees{120, 180};
    Vec2 rightAngleRangeDegrees{-60, 60};
    Vec2 forceRange{4, 8};
    Vec2 spinSpeedRange{220, 420};
    float gravityScale = 3.5f;
    /// A fraction of the screen.
    float offscreenPadding = 0.25f;
    /// Unscaled seconds; 0 for no limit.
    float maxLifetime = 0;
    bool disableHealthUI = true;
};

/// What a critical kill changes about the launch.
struct CriticalDeathPhysicsOverrides {
    static void Describe(Fields<CriticalDeathPhysicsOverrides>& fields);
    static CriticalDeathPhysicsOverrides Default() { return {}; }

    HumanDeathPhysicsSettings ApplyTo(HumanDeathPhysicsSettings settings) const;

    bool enabled = true;
    Vec2 leftAngleRangeDegrees{60, 90};
    Vec2 rightAngleRangeDegrees{90, 120};
    Vec2 forceRange{8, 10};
    Vec2 spinSpeedRange{600, 650};
};

struct LeanSettings {
    float LeanDuration;
    float ReturnDuration;
    float LeanAngle;
    float ForceStrength;
    Ease LeanEase;
    Ease ReturnEase;
};

struct ShakeSettings {
    static ShakeSettings Default() { return {}; }

    /// A copy in which each given value replaces the stored one.
    ShakeSettings With(std::optional<float> duration, std::optional<float> strength = {},
                       std::optional<int> vibrato = {}, std::optional<float> randomness = {},
                       std::optional<bool> fadeOut = {}, std::optional<tapgrove::Ease> ease = {}) const;

    float Duration = 0.2f;
    float Strength = 0.15f;
    int Vibrato = 18;
    float Randomness = 90;
    bool FadeOut = true;
    tapgrove::Ease Ease = tapgrove::Ease::OutQuad;
};

/// How the hits of one weapon, or of any when `weapon` is empty, push and shake their target.
struct WeaponLeanConfig {
    static void Describe(Fields<WeaponLeanConfig>& fields);

    LeanSettings GetLeanSettings(bool critical) const;
    ShakeSettings GetShakeSettings(bool critical) const;

    Asset<WeaponDefinition> weapon;

    float leanDuration = 0.18f;
    float returnDuration = 0.16f;
    float leanAngle = 12;
    float leanForceStrength = 0.12f;
    Ease leanEase = Ease::OutQuad;
    Ease returnEase = Ease::OutBack;

    float criticalLeanDuration = 0.18f;
    float criticalReturnDuration = 0.16f;
    float criticalLeanAngle = 12;
    float criticalLeanForceStrength = 0.12f;
    Ease criticalLeanEase = Ease::OutQuad;
    Ease criticalReturnEase = Ease::OutBack;

    float shakeDuration = 0.2f;
    float shakeStrength = 0.15f;
    int shakeVibrato = 18;
    float shakeRandomness = 90;
    bool shakeFadeOut = true;
    Ease shakeEase = Ease::OutQuad;

    float criticalShakeDuration = 0.2f;
    float criticalShakeStrength = 0.15f;
    int criticalShakeVibrato = 18;
    float criticalShakeRandomness = 90;
    bool criticalShakeFadeOut = true;
    Ease criticalShakeEase = Ease::OutQuad;
};

/// The shortest step of any feedback tween, in seconds.
constexpr float ShortestTweenStep = 0.01f;

/// A draw between two bounds, in either order, from the effects' stream. Equal bounds give that value, at least 0.
float DrawEffectRange(Vec2 range);

} // namespace tapgrove

#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/tween/Tween.h"
#include "game/presentation/tweening/CoinFlights.h"
#include "game/presentation/tweening/DeathLaunches.h"
#include "game/presentation/tweening/TweenSettings.h"

#include <unordered_map>

namespace tapgrove {

class Canvas;
class CanvasGroup;
class Slider;

/// Plays the game's tweened feedback: sways, pops, leans and shakes, the death launch, the pulses of banners and the
/// coins that fly to the counter. It knows no rules. A target has at most one tween of each kind, and every operation
/// does nothing without its target.
class TweenService : public SceneSingleton<TweenService> {
public:
    using ScalePulseSettings = tapgrove::ScalePulseSettings;
    using HumanDeathPhysicsSettings = tapgrove::HumanDeathPhysicsSettings;
    using CriticalDeathPhysicsOverrides = tapgrove::CriticalDeathPhysicsOverrides;
    using WeaponLeanConfig = tapgrove::WeaponLeanConfig;
    using LeanSettings = tapgrove::LeanSettings;
    using ShakeSettings = tapgrove::ShakeSettings;

    static void Describe(Fields<TweenService>& fields);

    void OnLateUpdate() override;

    /// Sways without end; `onCycleComplete` runs after each full swing.
    Tween StartHumanWalkSway(SceneObject* target, Action onCycleComplete = {}) const;
    /// A negative `loopCount` is endless.
    static Tween StartHumanWalkSway(SceneObject* target, float cycleDuration, float angle, int loopCount, Ease ease,
                                    Action onCycleComplete);
    static void StopHumanWalkSway(SceneObject* target);

    /// Grows from nothing. However it ends, it leaves the target at `targetScale`.
    Tween PlaySpawnPop(SceneObject* target, Vec2 targetScale) const;
    static Tween PlaySpawnPop(SceneObject* target, Vec2 targetScale, float overshootMultiplier, float growDuration,
                              float settleDuration, Ease growEase, Ease settleEase);
    static void StopSpawnPop(SceneObject* target);

    /// The hit lean: tips the target along `impactForce` and back to exactly where it stood.
    bool TryPlayRichHandShake(SceneObject* target, Vec2 impactForce = {0, 0}, bool useCritical = false);
    Tween PlayRichHandShake(SceneObject* target, Vec2 impactForce = {0, 0}, bool useCritical = false);
    Tween PlayRichHandShake(SceneObject* target, Vec2 impactForce, const WeaponLeanConfig& config, bool useCritical);
    static void StopRichHandShake(SceneObject* target);
    /// Ends both the lean and the shake, which puts the target back where they found it.
    void StopJolts(SceneObject& target);

    /// Shakes the position as the selected weapon does, but for the values given.
    void Shake(SceneObject* target, bool useCritical = false);
    void Shake(SceneObject* target, float duration, float strength);
    void Shake(SceneObject* target, float duration, float strength, int vibrato, float randomness, bool fadeOut);
    ShakeSettings ResolveShakeSettings(bool useCritical = false) const;

    /// The selected weapon's entry, else the one without a weapon, else the defaults.
    const WeaponLeanConfig& TryGetSelectedLeanConfig() const;
    const WeaponLeanConfig* TryGetLeanConfig(const WeaponDefinition* weapon) const;

    /// Flings a killed human off the screen and then destroys it. False leaves the removal to the caller.
    bool TryPlayHumanDeathPhysics(HumanBase* human, float hitSideSign, bool wasCriticalKill,
                                  const std::optional<HumanDeathPhysicsSettings>& settings = {},
                                  const std::optional<CriticalDeathPhysicsOverrides>& overrides = {});

    /// One icon for each coin flies to the counter; false when they cannot.
    bool PlayCoinCollectFx(Vec2 worldPoint, int coinCount);
    bool PlayCoinCollectFx(const HumanBase* human, int coinCount);
    void SetCoinFxTarget(SceneObject* counter) { coins.coinFxTarget = counter; }
    void SetCoinFxContainer(SceneObject* container) { coins.coinFxContainer = container; }
    void SetCoinFxTemplate(SceneObject* icon) { coins.coinFxTemplate = icon; }
    void SetCoinFxCanvas(Canvas* canvas);
    void SetCoinFxWorldCamera(Camera* camera);
    /// The icons stop where they are, and never arrive.
    void StopAllCoinFxSequences() { coins.StopAll(); }
    void ReleaseAllCoinFx() { coins.ReleaseAll(); }
    void ClearCoinFxPool() { coins.ClearPool(); }
    /// Once for each icon that lands.
    Event<> CoinCollectArrived;

    /// In from nothing, a hold, and out to nothing.
    static Sequence PlayScalePulseOnce(SceneObject* target, Vec2 targetScale, const ScalePulseSettings& enterSettings,
                                       float holdDuration, const ScalePulseSettings& exitSettings, Action onComplete);
    /// Adds a pulse's two steps to a sequence: to `fullScale` times the overshoot, then to `endScale`.
    static Sequence AppendScalePulse(const Sequence& sequence, SceneObject& target, Vec2 fullScale, Vec2 endScale,
                                     const ScalePulseSettings& settings);
    static Tween PlayUiScaleIn(SceneObject* target, Vec2 targetScale, const ScalePulseSettings& settings);
    static Tween PlayUiScaleOut(SceneObject* target, Vec2 visibleScale, const ScalePulseSettings& settings);
    static void StopUiScaleTween(SceneObject* target);
    static Tween PlayUiHoverScale(SceneObject* target, Vec2 baseScale, float hoverMultiplier, float duration,
                                  Ease ease);
    static void StopUiHoverScale(SceneObject* target, std::optional<Vec2> resetScale = {});

    static Sequence CreateSequence();
    static Sequence CreateSequenceWithDelay(float delay);
    // These three first stop the tweens that their target has.
    static Tween FadeCanvasGroup(CanvasGroup* group, float alpha, float duration, Ease ease);
    static Tween MoveRectAnchoredPosition(SceneObject* rect, Vec2 position, float duration, Ease ease,
                                          bool snapping = false);
    static Sequence AnimateSliderValue(Slider* slider, float value, float delay, float duration, Ease ease);

private:
    /// A lean and a shake both move their target and may overlap, so they share the place that it returns to.
    struct Jolt {
        Vec2 restPosition{0};
        Tween lean;
        Tween shake;
    };

    Jolt& JoltOf(const SceneObject& target);
    void PlayShake(SceneObject* target, const ShakeSettings& settings);

    float humanSwayCycleDuration = 0.6f;
    float humanSwayAngle = 8;
    Ease humanSwayEase = Ease::InOutSine;

    bool defaultSpawnPopEnabled = true;
    float defaultSpawnGrowDuration = 0.22f;
    float defaultSpawnSettleDuration = 0.14f;
    float defaultSpawnOvershootMultiplier = 1.18f;
    Ease defaultSpawnGrowEase = Ease::OutBack;
    Ease defaultSpawnSettleEase = Ease::InOutSine;

    HumanDeathPhysicsSettings defaultHumanDeathPhysics;
    CriticalDeathPhysicsOverrides defaultCriticalDeathPhysics;
    std::vector<WeaponLeanConfig> weaponLeanConfigs;

    CoinFlights coins;
    DeathLaunches launches;
    /// By the target's id.
    std::unordered_map<int, Jolt> jolts;
};

} // namespace tapgrove

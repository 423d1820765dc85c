#pragma once

#include "engine/content/Assets.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/presentation/tweening/TweenSettings.h"
#include "game/units/humans/HumanProfession.h"

#include <optional>
#include <vector>

namespace tapgrove {

class HumanThoughtBubbleUIBinder;

/// Shows what the human above it in the tree is thinking, one bubble at a time.
class HumanThoughtBubble : public Component {
public:
    enum class ThoughtState { Idle, Targeting, Returning, Hit, CriticalHit, Dead };

    /// The bubbles of one state.
    struct ThoughtBubbleConfig {
        using Pool = std::vector<Template<SceneObject>>;

        static void Describe(Fields<ThoughtBubbleConfig>& fields);

        /// From the profession's pool, or from the shared one when that is empty.
        const SceneObject* PickRandomTemplate(HumanProfession profession) const;
        /// Below 0 for a bubble that stays until another replaces it.
        float GetRandomHoldSeconds() const;
        bool IsPersistent() const { return holdSecondsMin < 0 && holdSecondsMax < 0; }

        ThoughtState state = ThoughtState::Idle;
        Pool templates = {};
        float holdSecondsMin = 0.8f;
        float holdSecondsMax = 0.8f;
        Pool lumberjackTemplates = {};
        Pool minerTemplates = {};
        Pool berryPickerTemplates = {};
    };

    static void Describe(Fields<HumanThoughtBubble>& fields);

    void OnCreate() override;
    void OnDisable() override { HideImmediate(); }

    /// Starts the idle cycle anew.
    void ShowIdle();
    /// Removes the bubble and stops the idle cycle.
    void HideImmediate();
    /// An angry human's idle bubbles come from the hit pool.
    void ShowHit(bool isCritical, bool markAngry);
    void ShowReturning();
    void ShowDead();
    /// Gives the bubble's animation, if it has one. A state without a bubble completes at once.
    Tween PlayState(ThoughtState state, std::optional<float> holdOverride = {}, Action onComplete = {});

    /// Empty while no bubble shows.
    std::optional<ThoughtState> ActiveState() const;
    Vec2 LocalOffset() const { return localOffset; }
    HumanProfession ResolveOwnerProfession() const;
    /// Null puts the bubbles back into the world.
    void SetUIBinder(HumanThoughtBubbleUIBinder* binder);

private:
    enum class Entry { PopIn, AtOnce };

    const ThoughtBubbleConfig* ConfigFor(ThoughtState state) const;
    SceneObject& Anchor() const;
    void ShowTargeting();
    Routine CycleIdleThoughts();
    void Animate(Entry entry, Action onComplete);
    Routine HideAfterHold(Action onComplete);
    void Finish(const Action& onComplete);
    void StopAnimation();
    void CleanUpActiveBubble();

    Ref<SceneObject> anchor;
    Vec2 localOffset{0, 1.2f};
    float idleDelaySecondsMin = 2;
    float idleDelaySecondsMax = 4;
    ScalePulseSettings enterSettings{1.1f, 0.18f, 0.14f, Ease::OutBack, Ease::OutSine};
    ScalePulseSettings exitSettings{1.05f, 0.12f, 0.18f, Ease::OutSine, Ease::InCubic};
    ThoughtBubbleConfig idleConfig{ThoughtState::Idle};
    ThoughtBubbleConfig targetingConfig{ThoughtState::Targeting};
    ThoughtBubbleConfig returningConfig{ThoughtState::Returning};
    ThoughtBubbleConfig hitConfig{ThoughtState::Hit};
    ThoughtBubbleConfig criticalConfig{ThoughtState::CriticalHit};
    ThoughtBubbleConfig deathConfig{ThoughtState::Dead};

    Ref<HumanThoughtBubbleUIBinder> uiBinder;
    Ref<SceneObject> activeInstance;
    ThoughtState activeState = ThoughtState::Idle;
    /// Of the active bubble; below 0 when it is persistent.
    float holdSeconds = 0;
    Tween activeTween;
    RoutineHandle waitRoutine;
    RoutineHandle idleLoopRoutine;
    bool angry = false;
};

} // namespace tapgrove

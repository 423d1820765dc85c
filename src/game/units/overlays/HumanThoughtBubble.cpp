/*
 * Turns a state into a bubble that pops in, holds and pops out. `PlayState` picks a template and
 * replaces the active bubble, `Animate` times it, and `Finish` removes it before running the
 * callback. The timing lives in `activeTween`, or in `waitRoutine` when there is no tween service,
 * and `StopAnimation` ends both. The idle cycle is a separate routine, which the other `Show`
 * methods stop first so that it cannot replace their bubble.
 */
#include "game/units/overlays/HumanThoughtBubble.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "game/presentation/tweening/TweenService.h"
#include "game/units/humans/HumanBase.h"
#include "game/units/overlays/HumanThoughtBubbleUIBinder.h"

namespace tapgrove {

void HumanThoughtBubble::ThoughtBubbleConfig::Describe(Fields<ThoughtBubbleConfig>& fields)
{
    using Self = ThoughtBubbleConfig;
    fields.Add("state", &Self::state);
    fields.Add("templates", &Self::templates);
    fields.Add("holdSecondsMin", &Self::holdSecondsMin);
    fields.Add("holdSecondsMax", &Self::holdSecondsMax);
    fields.Add("lumberjackTemplates", &Self::lumberjackTemplates);
    fields.Add("minerTemplates", &Self::minerTemplates);
    fields.Add("berryPickerTemplates", &Self::berryPickerTemplates);
}

const SceneObject* HumanThoughtBubble::ThoughtBubbleConfig::PickRandomTemplate(HumanProfession profession) const
{
    // Indexed by the profession's value, so the order must match `HumanProfession`, with the
    // shared pool first.
    const Pool* byProfession[] = {&templates, &lumberjackTemplates, &minerTemplates, &berryPickerTemplates};
    const Pool& own = *byProfession[static_cast<int>(profession)];
    // A copy, since unset templates are erased from it. The fallback is decided before that, so a
    // profession pool holding nothing but unset templates gives null and not a shared bubble.
    Pool pool = own.empty() ? templates : own;
    std::erase_if(pool, [](const Template<SceneObject>& bubble) { return !bubble; });
    return pool.empty() ? nullptr : pool[Random::Effects().Index(pool.size())].Get();
}

float HumanThoughtBubble::ThoughtBubbleConfig::GetRandomHoldSeconds() const
{
    return IsPersistent() ? -1 : Random::Effects().Range(holdSecondsMin, holdSecondsMax);
}

void HumanThoughtBubble::Describe(Fields<HumanThoughtBubble>& fields)
{
    using Self = HumanThoughtBubble;
    fields.Add("anchor", &Self::anchor);
    fields.Add("localOffset", &Self::localOffset);
    fields.Add("idleDelaySecondsMin", &Self::idleDelaySecondsMin).Min(0);
    fields.Add("idleDelaySecondsMax", &Self::idleDelaySecondsMax).Min(0);
    fields.Add("enterSettings", &Self::enterSettings);
    fields.Add("exitSettings", &Self::exitSettings);
    fields.Add("idleConfig", &Self::idleConfig);
    fields.Add("targetingConfig", &Self::targetingConfig);
    fields.Add("returningConfig", &Self::returningConfig);
    fields.Add("hitConfig", &Self::hitConfig);
    fields.Add("criticalConfig", &Self::criticalConfig);
    fields.Add("deathConfig", &Self::deathConfig);
}

void HumanThoughtBubble::OnCreate()
{
    // The event can arrive while this component is disabled, which is why `ShowTargeting` checks
    // for that.
    if (auto* human = Owner().GetInParents<HumanBase>())
        human->EndActionDelayStarted.Add(this, &HumanThoughtBubble::ShowTargeting);
}

HumanProfession HumanThoughtBubble::ResolveOwnerProfession() const
{
    const auto* human = Owner().GetInParents<HumanBase>();
    return human ? human->Profession() : HumanProfession::Unknown;
}

std::optional<HumanThoughtBubble::ThoughtState> HumanThoughtBubble::ActiveState() const
{
    // `activeState` keeps its last value after the bubble is gone, so the instance decides.
    return activeInstance ? std::optional(activeState) : std::nullopt;
}

void HumanThoughtBubble::ShowIdle()
{
    idleLoopRoutine.Stop();
    idleLoopRoutine = StartRoutine(CycleIdleThoughts());
}

Routine HumanThoughtBubble::CycleIdleThoughts()
{
    // Chosen once per cycle; new anger shows when `ShowIdle` starts the next one.
    const ThoughtState state = angry ? ThoughtState::Hit : ThoughtState::Idle;
    const ThoughtBubbleConfig* config = ConfigFor(state);
    if (!config)
        co_return;
    // A persistent bubble is played once and then left standing, which ends the cycle.
    do {
        // This lasts at least a frame, so a cycle with no delay and no bubble cannot spin.
        co_await Seconds(Random::Effects().Range(idleDelaySecondsMin, idleDelaySecondsMax));
        // The bubble is timed either by the returned tween or by `waitRoutine`, so the cycle waits
        // for both before its next delay.
        co_await PlayState(state);
        co_await waitRoutine;
    } while (!config->IsPersistent());
}

void HumanThoughtBubble::HideImmediate()
{
    // `angry` is left as it is, so a human shown again still has angry idle bubbles.
    CleanUpActiveBubble();
    idleLoopRoutine.Stop();
}

void HumanThoughtBubble::ShowHit(bool isCritical, bool markAngry)
{
    idleLoopRoutine.Stop();
    // Once set, the anger is never cleared here; a later hit with `markAngry` false keeps it.
    angry = angry || markAngry;

    // A critical hit replaces whatever shows. A normal hit during a timed hit bubble keeps that
    // bubble and restarts its hold, which also takes over an angry idle bubble whose cycle was
    // just stopped. During a critical bubble a normal hit changes nothing on screen.
    const Action backToIdle{this, &HumanThoughtBubble::ShowIdle};
    if (isCritical)
        PlayState(ThoughtState::CriticalHit, {}, backToIdle);
    else if (ActiveState() == ThoughtState::Hit && holdSeconds > 0)
        Animate(Entry::AtOnce, backToIdle);
    else if (ActiveState() != ThoughtState::CriticalHit)
        PlayState(ThoughtState::Hit, {}, backToIdle);
}

void HumanThoughtBubble::ShowTargeting()
{
    if (!IsActiveAndEnabled())
        return;
    idleLoopRoutine.Stop();
    // No callback is passed, so the idle cycle stays stopped until `ShowIdle` runs again.
    PlayState(ThoughtState::Targeting);
}

void HumanThoughtBubble::ShowReturning()
{
    idleLoopRoutine.Stop();
    PlayState(ThoughtState::Returning);
}

void HumanThoughtBubble::ShowDead()
{
    idleLoopRoutine.Stop();
    // A hold of 0 lets the tween go straight from entering to leaving, unless the death config is
    // persistent, which overrules it.
    PlayState(ThoughtState::Dead, 0.0f);
}

Tween HumanThoughtBubble::PlayState(ThoughtState state, std::optional<float> holdOverride, Action onComplete)
{
    const ThoughtBubbleConfig* config = ConfigFor(state);
    const SceneObject* source = config ? config->PickRandomTemplate(ResolveOwnerProfession()) : nullptr;
    // With nothing to show, the bubble already on screen stays and the caller's callback runs at
    // once.
    if (!source) {
        onComplete();
        return {};
    }

    CleanUpActiveBubble();
    activeState = state;
    // An override applies only to timed bubbles: with both bounds at -1, an override of 0 still
    // gives -1.
    holdSeconds = holdOverride && !config->IsPersistent() ? *holdOverride : config->GetRandomHoldSeconds();
    activeInstance = Instantiate(*source, {.parent = &Anchor()});
    activeInstance->ResetLocalPose();
    activeInstance->SetLocalPosition(localOffset);
    activeInstance->SetActive(true);
    Animate(Entry::PopIn, std::move(onComplete));
    return activeTween;
}

void HumanThoughtBubble::Animate(Entry entry, Action onComplete)
{
    // The old timing must end first, or it could remove a reused bubble in the middle of its new
    // hold.
    StopAnimation();
    SceneObject& bubble = *activeInstance;
    const Vec2 full(1);
    // A reused bubble may have been caught while shrinking, so it is put back to full size.
    bubble.SetLocalScale(full);
    if (!TweenService::Instance()) {
        // Without tweens a hold of 0 or less calls back at once and leaves the bubble up.
        if (holdSeconds > 0)
            waitRoutine = StartRoutine(HideAfterHold(std::move(onComplete)));
        else
            onComplete();
        return;
    }

    const Sequence sequence = TweenService::CreateSequence();
    activeTween = sequence;
    if (entry == Entry::PopIn) {
        bubble.SetLocalScale(Vec2(0));
        TweenService::AppendScalePulse(sequence, bubble, full, full, enterSettings.Sanitized());
    }
    // A hold of 0.8 appends a pause of 0.8 s, the exit and `Finish`. Below 0 the sequence ends
    // with the entrance, so the bubble stays and `onComplete` is not called.
    if (holdSeconds >= 0) {
        sequence.AppendInterval(holdSeconds);
        TweenService::AppendScalePulse(sequence, bubble, full, Vec2(0), exitSettings.Sanitized());
        sequence.OnComplete({this, [this, onComplete] { Finish(onComplete); }});
    }
}

Routine HumanThoughtBubble::HideAfterHold(Action onComplete)
{
    co_await Seconds(holdSeconds);
    Finish(onComplete);
}

void HumanThoughtBubble::Finish(const Action& onComplete)
{
    // Removal comes first, as the callback may put up a new bubble that a later cleanup would
    // destroy.
    CleanUpActiveBubble();
    onComplete();
}

void HumanThoughtBubble::StopAnimation()
{
    waitRoutine.Stop();
    activeTween.Kill();
}

void HumanThoughtBubble::CleanUpActiveBubble()
{
    StopAnimation();
    if (SceneObject* bubble = std::exchange(activeInstance, nullptr))
        bubble->Destroy();
}

const HumanThoughtBubble::ThoughtBubbleConfig* HumanThoughtBubble::ConfigFor(ThoughtState state) const
{
    // Of two configs that name the same state, the later one counts.
    for (const auto* config :
         {&deathConfig, &criticalConfig, &hitConfig, &returningConfig, &targetingConfig, &idleConfig}) {
        // Matches the authored `state`, not the field's name. If `hitConfig` is set to `Idle`, it
        // is found before `idleConfig`, and `Hit` has no config unless another one names it.
        if (config->state == state)
            return config;
    }
    return nullptr;
}

void HumanThoughtBubble::SetUIBinder(HumanThoughtBubbleUIBinder* binder)
{
    // Read when a bubble is created; one already showing keeps its parent.
    uiBinder = binder;
}

SceneObject& HumanThoughtBubble::Anchor() const
{
    if (uiBinder)
        return uiBinder->ContentRoot();
    return anchor ? *anchor : Owner();
}

} // namespace tapgrove

/*
 * Plays the coin counter's bounce as a sequence of scale steps around the resting scale that
 * Attach read. Play ends a running bounce before it starts the next, and the kill handler puts the
 * counter back at rest.
 */
#include "game/progression/shop/CounterPop.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace tapgrove {

void CounterPop::Describe(Fields<CounterPop>& fields)
{
    fields.Add("coinDisplayGrowDuration", &CounterPop::coinDisplayGrowDuration).Min(0);
    fields.Add("coinDisplayShrinkDuration", &CounterPop::coinDisplayShrinkDuration).Min(0);
    fields.Add("coinDisplayReturnDuration", &CounterPop::coinDisplayReturnDuration).Min(0);
    fields.Add("coinDisplayGrowMultiplier", &CounterPop::coinDisplayGrowMultiplier);
    fields.Add("coinDisplayShrinkMultiplier", &CounterPop::coinDisplayShrinkMultiplier);
    fields.Add("coinDisplayGrowEase", &CounterPop::coinDisplayGrowEase);
    fields.Add("coinDisplayShrinkEase", &CounterPop::coinDisplayShrinkEase);
    fields.Add("coinDisplayReturnEase", &CounterPop::coinDisplayReturnEase);
}

void CounterPop::Attach(SceneObject* counterRoot)
{
    counter = counterRoot;
    // Attach while the counter is at rest, because the steps and the reset are measured from this
    // scale.
    if (counter)
        baseScale = counter->LocalScale();
}

void CounterPop::Play()
{
    if (!counter)
        return;
    Stop();

    // Holds its own copies of the counter and scale, so it does not depend on this object.
    const auto rest = [target = counter, scale = baseScale] { target->SetLocalScale(scale); };
    bounce = Tweens::NewSequence().OnKill({counter, rest});
    const auto step = [&](float multiplier, float seconds, Ease ease) {
        // Steps without a duration are left out, and a multiplier of 0 or less counts as 1.
        // Multipliers apply to the resting scale, not the current one: from 1 the counter goes to
        // 1.18 and then to 0.92, not to 1.18 × 0.92.
        if (seconds > 0)
            bounce.Append(
                Tweens::Scale(*counter, baseScale * (multiplier > 0 ? multiplier : 1), seconds).SetEase(ease));
    };
    step(coinDisplayGrowMultiplier, coinDisplayGrowDuration, coinDisplayGrowEase);
    step(coinDisplayShrinkMultiplier, coinDisplayShrinkDuration, coinDisplayShrinkEase);
    step(1, coinDisplayReturnDuration, coinDisplayReturnEase);
}

void CounterPop::Stop() const
{
    bounce.Kill();
}

} // namespace tapgrove

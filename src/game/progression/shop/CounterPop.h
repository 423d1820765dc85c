#pragma once

#include "engine/content/FieldList.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace tapgrove {

/// The coin counter's bounce when a coin lands: it grows, shrinks and returns.
class CounterPop {
public:
    static void Describe(Fields<CounterPop>& fields);

    /// Takes the counter's scale as its resting one. Without a counter nothing is ever played.
    void Attach(SceneObject* counterRoot);
    void Play();
    /// Leaves the counter at rest.
    void Stop() const;

private:
    float coinDisplayGrowDuration = 0.12f;
    float coinDisplayShrinkDuration = 0.2f;
    float coinDisplayReturnDuration = 0.12f;
    float coinDisplayGrowMultiplier = 1.18f;
    float coinDisplayShrinkMultiplier = 0.92f;
    Ease coinDisplayGrowEase = Ease::OutBack;
    Ease coinDisplayShrinkEase = Ease::InQuad;
    Ease coinDisplayReturnEase = Ease::OutQuad;

    Ref<SceneObject> counter;
    Vec2 baseScale{1};
    Sequence bounce;
};

} // namespace tapgrove

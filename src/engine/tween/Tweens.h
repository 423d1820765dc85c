#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

#include <string_view>

namespace tapgrove {

class CanvasGroup;
class Graphic;
class SceneObject;
class Slider;

/// Whether a move keeps to whole units.
enum class Snap { No, Yes };

/// Whether tweens that are killed first jump to their end.
enum class Completing { No, Yes };

struct ShakePattern {
    /// The reach of the first swing along each axis.
    Vec2 strength{1};
    /// Swings a second.
    int vibrato = 10;
    /// How far a swing may stray from straight back, in degrees.
    float randomness = 90;
    bool fadeOut = true;
};

/// Makes, kills and runs tweens. A tween's target is its maker's first argument.
///
///     Tweens::NewSequence()
///         .Append(Tweens::Scale(card, Vec2(1.2f), 0.2f).SetEase(Ease::OutBack))
///         .Join(Tweens::Fade(group, 1, 0.2f))
///         .OnComplete({this, &Shop::Ready});
namespace Tweens {

Sequence NewSequence();

Tween Move(SceneObject& object, Vec2 worldPosition, float seconds);
Tween MoveLocal(SceneObject& object, Vec2 localPosition, float seconds);
Tween MoveAnchored(SceneObject& object, Vec2 anchoredPosition, float seconds, Snap snap = Snap::No);
Tween MoveAnchoredY(SceneObject& object, float y, float seconds, Snap snap = Snap::No);
Tween Scale(SceneObject& object, Vec2 localScale, float seconds);
/// To a local rotation, by the shortest way.
Tween Rotate(SceneObject& object, float degrees, float seconds);
/// Adds to the rotation bit by bit, and so blends with whatever else turns the object.
Tween RotateBy(SceneObject& object, float degrees, float seconds);
/// Shakes the local position, and ends where it began.
Tween Shake(SceneObject& object, float seconds, const ShakePattern& pattern);

Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween SliderValue(Slider& slider, float value, float seconds);
/// Calls `set` each frame, for as long as `target` lives.
Tween Value(const Object& target, float from, float to, float seconds, std::function<void(float)> set);

// Tweens inside a sequence are spared: they go only with it.
void KillId(std::string_view id, Completing completing = Completing::No);
void KillTarget(const Object& target, Completing completing = Completing::No);
/// Tweens that the callbacks make meanwhile are killed too, without being completed.
void KillAll(Completing completing = Completing::No);
/// Forgets every tween, and runs no callback.
void Reset();

/// How many are running; a sequence counts as one.
int Count();

/// For the engine: the tween phase of a frame.
void Update();

} // namespace Tweens
} // namespace tapgrove

/*
 * Builds tweens from closures over their subjects, hands them to the current `TweenPlayer`, and
 * passes the kill, count and update calls on to it. `Towards` covers the plain case of a getter, a
 * setter and an end value, and rests on `Make`, which also makes the subject the tween's target.
 * Makers read no start value from the subject: that waits until the tween begins, so a tween that
 * begins late starts from the state of that moment.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tapgrove::Tweens {
namespace {

/// `begin()` runs when the tween begins and gives the function that applies its progress. Neither is called once the
/// subject is gone, so both may hold on to it.
template <class Beginning>
class ChangeBy final : public Change {
public:
    ChangeBy(const Object& subject, float seconds, Beginning begin) : Change(subject, seconds), begin(std::move(begin))
    {}

private:
    // Whatever start values `begin` reads are caught in the function it returns. `Apply` uses that
    // function unchecked, so this must run first.
    void Begin() override { apply.emplace(begin()); }
    void Apply(float progress) override { (*apply)(progress); }

    Beginning begin;
    // Empty until the tween begins, since the function can't be built before its start values are
    // known.
    std::optional<std::invoke_result_t<Beginning>> apply;
};

template <class Beginning>
Tween Make(const Object& subject, float seconds, Beginning begin)
{
    auto change = std::make_unique<ChangeBy<Beginning>>(subject, seconds, std::move(begin));
    // The player owns the change from here on, and the returned `Tween` is built on a reference to
    // it.
    return Tween(TweenPlayer::Current().Add(std::move(change))).SetTarget(subject);
}

/// From what `get` gives at the beginning to exactly `to`.
template <class Subject, class Get, class Set, class T>
Tween Towards(Subject& subject, Get get, Set set, T to, float seconds)
{
    // The outer function only remembers what to do; the inner one is made at the beginning and
    // holds `from` as a value, so later changes to the subject don't shift the start.
    return Make(subject, seconds, [&subject, get, set, to] {
        return [&subject, set, to, from = T(std::invoke(get, subject))](float progress) {
            std::invoke(set, subject, progress == 1 ? to : Lerp(from, to, progress));
        };
    });
}

// Under the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes
// 4.
float Snapped(float value, Snap snap)
{
    return snap == Snap::Yes ? std::nearbyint(value) : value;
}

/// The offsets that a shake passes through at even intervals, from rest to rest.
std::vector<Vec2> ShakePath(float seconds, const ShakePattern& pattern)
{
    constexpr int MostSwings = 1000;
    // Half a second at a vibrato of 10 gives 5 swings, and so 6 points: rest, 4 offsets, rest. The
    // lower bound of 2 leaves at least one offset between the rests, and the upper one limits the
    // path's size.
    const int swings = std::clamp(FloorToInt(seconds * static_cast<float>(pattern.vibrato)), 2, MostSwings);
    std::vector<Vec2> path{Vec2(0)};
    float angle = Random::Effects().Range(0.0f, 360.0f);
    for (int swing = 0; swing < swings - 1; ++swing) {
        // With 5 swings that fade out, the four offsets reach 1, 0.8, 0.6 and 0.4 of the strength.
        const float reach = pattern.fadeOut ? 1 - static_cast<float>(swing) / static_cast<float>(swings) : 1;
        path.push_back(Direction(angle) * pattern.strength * reach);
        // Half a turn leads to the other side of the rest point. With a randomness of 90, the next
        // offset lies 90 to 270 degrees on.
        angle += 180 + Random::Effects().Range(-pattern.randomness, pattern.randomness);
    }
    path.emplace_back(0);
    return path;
}

Vec2 PointAlong(const std::vector<Vec2>& path, float progress)
{
    const float place = Clamp01(progress) * static_cast<float>(path.size() - 1);
    // On 6 points, a progress of 0.5 gives place 2.5, halfway between points 2 and 3. At 1 the
    // place is 5, and the cap keeps the index at 4 so that `index + 1` still exists. The path
    // needs at least two points.
    const std::size_t index = std::min(static_cast<std::size_t>(place), path.size() - 2);
    return Lerp(path[index], path[index + 1], place - static_cast<float>(index));
}

} // namespace

Sequence NewSequence()
{
    // Unlike the tweens from `Make`, a sequence is given no target here.
    return Sequence(TweenPlayer::Current().Add(std::make_unique<Timeline>()));
}

Tween Move(SceneObject& object, Vec2 worldPosition, float seconds)
{
    return Towards(object, &Transform::Position, &Transform::SetPosition, worldPosition, seconds);
}

Tween MoveLocal(SceneObject& object, Vec2 localPosition, float seconds)
{
    return Towards(object, &Transform::LocalPosition, &Transform::SetLocalPosition, localPosition, seconds);
}

Tween MoveAnchored(SceneObject& object, Vec2 anchoredPosition, float seconds, Snap snap)
{
    // Snapping is part of the setter, so it also rounds the exact end value: a move to 10.4 ends
    // at 10.
    const auto set = [snap](SceneObject& moved, Vec2 position) {
        moved.SetAnchoredPosition({Snapped(position.x, snap), Snapped(position.y, snap)});
    };
    return Towards(object, &Transform::AnchoredPosition, set, anchoredPosition, seconds);
}

Tween MoveAnchoredY(SceneObject& object, float y, float seconds, Snap snap)
{
    const auto get = [](SceneObject& moved) { return moved.AnchoredPosition().y; };
    const auto set = [snap](SceneObject& moved, float value) {
        // The x is read afresh at each step, so something else can move the object sideways
        // meanwhile.
        moved.SetAnchoredPosition({moved.AnchoredPosition().x, Snapped(value, snap)});
    };
    return Towards(object, get, set, y, seconds);
}

Tween Scale(SceneObject& object, Vec2 localScale, float seconds)
{
    return Towards(object, &Transform::LocalScale, &Transform::SetLocalScale, localScale, seconds);
}

Tween Rotate(SceneObject& object, float degrees, float seconds)
{
    const auto nearestTurn = [degrees](SceneObject& turned) {
        // The remainder lies within half a turn either way, which picks the equivalent start
        // nearest to the goal. From 350 to 10 degrees it is -20, so the turn runs from -10 to 10
        // instead of back through 180.
        return degrees + std::remainder(turned.LocalRotation() - degrees, 360.0f);
    };
    return Towards(object, nearestTurn, &Transform::SetLocalRotation, degrees, seconds);
}

Tween RotateBy(SceneObject& object, float degrees, float seconds)
{
    return Make(object, seconds, [&object, degrees] {
        return [&object, degrees, added = 0.0f](float progress) mutable {
            const float due = degrees * progress;
            // Only the part not yet added is applied. For 90 degrees, progress 0.5 adds 45 and
            // progress 0.75 then adds 22.5; `added` carries the running total between calls.
            object.SetLocalRotation(object.LocalRotation() + (due - std::exchange(added, due)));
        };
    });
}

Tween Shake(SceneObject& object, float seconds, const ShakePattern& pattern)
{
    return Make(object, seconds, [&object, seconds, pattern] {
        // Each offset is taken from the rest position caught at the beginning, so errors don't
        // pile up, but other changes to the anchored position during the shake are overwritten.
        return [&object, rest = object.AnchoredPosition(), path = ShakePath(seconds, pattern)](float progress) {
            object.SetAnchoredPosition(rest + PointAlong(path, progress));
        };
    });
}

Tween Fade(Graphic& graphic, float alpha, float seconds)
{
    return Towards(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween Fade(CanvasGroup& group, float alpha, float seconds)
{
    return Towards(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween SliderValue(Slider& slider, float value, float seconds)
{
    return Towards(slider, &Slider::Value, &Slider::SetValue, value, seconds);
}

Tween Value(const Object& target, float from, float to, float seconds, std::function<void(float)> set)
{
    // The target only ties the tween to an object's life; both functions ignore it.
    return Towards(
        target, [from](const Object&) { return from; },
        [set = std::move(set)](const Object&, float value) { set(value); }, to, seconds);
}

void KillId(std::string_view id, Completing completing)
{
    TweenPlayer::Current().KillId(id, completing);
}

void KillTarget(const Object& target, Completing completing)
{
    TweenPlayer::Current().KillTarget(target, completing);
}

void KillAll(Completing completing)
{
    TweenPlayer::Current().KillAll(completing);
}

void Reset()
{
    TweenPlayer::Current().Reset();
}

int Count()
{
    return TweenPlayer::Current().Count();
}

void Update()
{
    TweenPlayer::Current().Update();
}

} // namespace tapgrove::Tweens

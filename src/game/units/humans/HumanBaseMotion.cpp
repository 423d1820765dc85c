// How a human faces, walks and fades.

#include "engine/core/Random.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Time.h"
#include "game/presentation/tweening/TweenService.h"
#include "game/units/Sounds.h"
#include "game/units/humans/HumanBase.h"
#include "game/units/overlays/HumanHealthUIProvider.h"
#include "game/units/overlays/HumanThoughtBubble.h"

#include <algorithm>
#include <cmath>

namespace tapgrove {
namespace {

/// The least that a speed, or a factor of one, counts as.
constexpr float Slowest = 0.01f;

// Ends below 0 are raised to 0, so a range of (-1, 2) draws between 0 and 2 seconds.
float DrawSeconds(Vec2 range)
{
    return Random::Effects().Range(std::max(0.0f, range.x), std::max(0.0f, range.y));
}

} // namespace

SceneObject& HumanBase::FacingRoot() const
{
    return facingScaleRoot ? *facingScaleRoot : Owner();
}

// Changes only the sign of the width, in the cached full size and on the root. A sign near 0 keeps
// the present facing, as when the point faced is straight above.
void HumanBase::ApplyFacingSign(float sign)
{
    if (Approximately(sign, 0))
        return;
    // The full size is never read back from the root, which may be in the middle of its spawn pop.
    cachedUnflippedScale.x = std::copysign(cachedUnflippedScale.x != 0 ? cachedUnflippedScale.x : 1, sign);
    const Vec2 scale = FacingRoot().LocalScale();
    // Mid-pop, a width of 0.4 turned to the left becomes -0.4 and the pop's size survives. A width
    // of 0 cannot carry a sign, so the cached one steps in.
    FacingRoot().SetLocalScale({scale.x != 0 ? std::copysign(scale.x, sign) : cachedUnflippedScale.x, scale.y});
}

void HumanBase::SetFacingTowards(Vec2 point)
{
    ApplyFacingSign(point.x - Owner().Position().x);
}

void HumanBase::SetFacingTowards(const SceneObject* target)
{
    if (target)
        SetFacingTowards(target->Position());
}

void HumanBase::ResetFacingScale()
{
    FacingRoot().SetLocalScale(cachedUnflippedScale);
}

Routine HumanBase::FlipWhileIdle()
{
    while (true) {
        co_await Seconds(DrawSeconds(idleFacingDelayRange));
        co_await Until([this] { return !IsIdleFacingPaused(); });
        // The first test is needed because a draw of exactly 0 would pass the <= even with a
        // chance of 0.
        if (idleFacingFlipChance > 0 && Random::Effects().Value() <= idleFacingFlipChance)
            ApplyFacingSign(-cachedUnflippedScale.x);
    }
}

bool HumanBase::IsIdleFacingPaused() const
{
    // A count rather than a flag, so that pauses may overlap: flips resume only when each has been
    // given back.
    return IsDead() || idleFacingPauseCount > 0 || Time::Now() < idleFacingResumeTimestamp;
}

void HumanBase::SuppressIdleFacing()
{
    // A new hit can lengthen the pause but not shorten it: with flips due back at 12, a draw of 1
    // second at time 10 leaves 12 in place.
    idleFacingResumeTimestamp = std::max(idleFacingResumeTimestamp, Time::Now() + DrawSeconds(idleFacingSuppressRange));
}

// endActionMoveDuration is the time for one unit of distance when both factors are 1. For a
// distance of 3 with factors 1 and 2 and a duration of 0.5, the speed is 1 * 2 / 0.5 = 4 and the
// walk takes 0.75 seconds. The lower bounds keep the divisions away from 0.
float HumanBase::ComputeMoveDuration(Vec2 from, Vec2 to, float speedMultiplierOverride) const
{
    const float speed = std::max(Slowest, speedMultiplierOverride) * std::max(Slowest, moveSpeedMultiplier) /
                        std::max(Slowest, endActionMoveDuration);
    return Distance(from, to) / std::max(Slowest, speed);
}

Routine HumanBase::MoveToPositionSmooth(Vec2 target, float speedMultiplierOverride, Ref<SceneObject> facingTarget,
                                        std::optional<Vec2> facingPointOverride, bool maintainCurrentFacing)
{
    const Vec2 start = Owner().Position();
    // An explicit point wins over the target object, which wins over the destination. It is read
    // once, so a facing target that moves is not tracked.
    const Vec2 facingPoint = facingPointOverride.value_or(facingTarget ? facingTarget->Position() : target);
    const auto stepTo = [&](Vec2 position) {
        Owner().SetPosition(position);
        if (!maintainCurrentFacing)
            SetFacingTowards(facingPoint);
    };

    // Turns the human even when it is already there and the routine ends just below.
    stepTo(start);
    const float duration = ComputeMoveDuration(start, target, speedMultiplierOverride);
    if (duration <= 0)
        co_return;

    ++idleFacingPauseCount;
    StartSwaying();
    // Gives back the pause taken above in either case, but a dead human is not moved to the target
    // or straightened.
    const ScopeExit arrive([&] {
        --idleFacingPauseCount;
        if (IsDead())
            return;
        // A hit taken on the way would put it back to where it was then.
        StopReeling();
        stepTo(target);
        StopSwaying();
    });
    // Starts with the current frame's time, so the first step already moves. With a duration of 1
    // and frames of 0.25 it steps to 0.25, 0.5 and 0.75, and the scope exit places the human
    // exactly on the target.
    for (float elapsed = Time::Delta(); elapsed < duration; elapsed += Time::Delta()) {
        stepTo(Lerp(start, target, elapsed / duration));
        co_await NextFrame();
    }
}

void HumanBase::StartSwaying()
{
    if (const auto tweens = TweenService::Instance()) {
        tweens->StartHumanWalkSway(&Owner(), {this, &HumanBase::PlayFootstep});
        // The first step is sounded here; later ones come through the callback given to the sway.
        PlayFootstep();
    }
}

void HumanBase::StopSwaying()
{
    TweenService::StopHumanWalkSway(&Owner());
    // The sway can stop in the middle of a tilt, so the human is set upright by hand.
    Owner().SetLocalRotation(0);
}

void HumanBase::StopReeling()
{
    if (const auto tweens = TweenService::Instance())
        tweens->StopJolts(Owner());
}

void HumanBase::PlayFootstep() const
{
    PlayCue(AudioManager::AudioId::HumanFootstep);
}

void HumanBase::StartVisibilityFade(float from, float to, float duration)
{
    // Two fades at once would both write the alpha, so a new one replaces the old.
    visibilityFadeRoutine.Stop();
    visibilityFadeRoutine = StartRoutine(Fade(from, to, duration));
}

Routine HumanBase::Fade(float from, float to, float duration)
{
    for (float elapsed = Time::Delta(); elapsed < duration; elapsed += Time::Delta()) {
        ApplyVisualAlpha(Lerp(from, to, elapsed / duration));
        co_await NextFrame();
    }
    // The loop ends short of the last value. With a duration of 0 it does not run at all and the
    // target alpha applies at once.
    ApplyVisualAlpha(to);
}

void HumanBase::SetOverlayVisible(bool visible)
{
    if (visible)
        ShowIdleThoughts();
    else if (thoughtBubble)
        thoughtBubble->HideImmediate();
    if (const auto* healthBar = Owner().Get<HumanHealthUIProvider>())
        healthBar->SetVisible(visible);
}

} // namespace tapgrove

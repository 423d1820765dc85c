/*
 * Plays keyed clips on an object and its children. Play puts back what the previous clip moved,
 * binds each track of the new one to its object and records that object's rest state. OnUpdate
 * then advances the time, and Apply writes the evaluated pose through the bindings. Clips are held
 * by pointer into the shared controller, so its clip list must not change while one plays.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/SkeletonRenderer.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace tapgrove {
namespace {

SceneObject* Locate(SceneObject& root, const AnimationClip::Track& track)
{
    return track.object == "." ? &root : root.FindChild(track.object);
}

/// Gives the alpha that it replaces, or nothing when the object has none.
std::optional<float> ExchangeAlpha(SceneObject& object, float alpha)
{
    // Works for any type with Alpha and SetAlpha; the two renderers below keep their alpha in a
    // color field instead.
    const auto exchange = [alpha](auto& fadable) {
        const float old = fadable.Alpha();
        fadable.SetAlpha(alpha);
        return old;
    };
    if (auto* group = object.Get<CanvasGroup>())
        return exchange(*group);
    if (auto* graphic = object.Get<Graphic>())
        return exchange(*graphic);
    if (auto* sprite = object.Get<SpriteRenderer>())
        return std::exchange(sprite->color.a, alpha);
    if (auto* skeleton = object.Get<SkeletonRenderer>())
        return std::exchange(skeleton->color.a, alpha);
    return std::nullopt;
}

const AnimationClip* FindClip(const AnimatorController& controller, std::string AnimationClip::*key,
                              std::string_view wanted)
{
    const auto found = std::find_if(controller.clips.begin(), controller.clips.end(),
                                    [&](const AnimationClip& clip) { return clip.*key == wanted; });
    // An empty name matches nothing, although clips without a trigger hold an empty one. Among
    // duplicates the first clip wins.
    return found == controller.clips.end() || wanted.empty() ? nullptr : &*found;
}

} // namespace

void AnimationClip::Track::Describe(Fields<Track>& fields)
{
    fields.Add("object", &Track::object);
    fields.Include(&Track::pose);
    fields.Add("alpha", &Track::alpha);
}

void AnimationClip::Describe(Fields<AnimationClip>& fields)
{
    fields.Add("name", &AnimationClip::name);
    // A length above zero lets the loop in OnUpdate end, since each turn takes one length off the
    // time.
    fields.Add("length", &AnimationClip::length).Min(0.001);
    fields.Add("loop", &AnimationClip::loop);
    fields.Add("trigger", &AnimationClip::trigger);
    fields.Add("next", &AnimationClip::next);
    fields.Add("tracks", &AnimationClip::tracks);
}

void AnimatorController::Describe(Fields<AnimatorController>& fields)
{
    fields.Add("clips", &AnimatorController::clips);
    fields.Add("defaultClip", &AnimatorController::defaultClip);
}

const AnimationClip* AnimatorController::Find(std::string_view name) const
{
    return FindClip(*this, &AnimationClip::name, name);
}

void Animator::Describe(Fields<Animator>& fields)
{
    fields.Add("controller", &Animator::controller);
}

void Animator::Validate()
{
    if (!controller)
        return;
    // OnUpdate relies on this check: it plays the clip that "next" names without testing for null.
    const auto requireClip = [this](const std::string& name) {
        if (!name.empty() && !controller->Find(name))
            throw ContentError(fmt::format("the controller has no clip \"{}\"", name));
    };
    requireClip(controller->defaultClip);
    for (const AnimationClip& each : controller->clips) {
        requireClip(each.next);
        for (const AnimationClip::Track& track : each.tracks) {
            if (!Locate(Owner(), track))
                throw ContentError(fmt::format("clip \"{}\": there is no child \"{}\"", each.name, track.object));
        }
    }
}

void Animator::OnEnable()
{
    // With no default clip Find gives null, and Play then only restores the rest state and stops.
    if (controller)
        Play(controller->Find(controller->defaultClip));
}

void Animator::SetTrigger(std::string_view trigger)
{
    if (const AnimationClip* triggered = controller ? FindClip(*controller, &AnimationClip::trigger, trigger) : nullptr)
        Play(triggered);
    else
        Log::Warning("{}: the animator has no trigger \"{}\".", Owner().Path(), trigger);
}

void Animator::Play(const AnimationClip* next)
{
    // This must come before the new bindings are made, or they would record a half-played pose as
    // the rest.
    for (const Binding& binding : bindings)
        binding.Show(binding.rest, binding.restAlpha);
    bindings.clear();
    clip = next;
    time = 0;
    if (!clip)
        return;

    for (const AnimationClip::Track& track : clip->tracks) {
        if (SceneObject* object = Locate(Owner(), track)) {
            const Pose rest{object->AnchoredPosition(), object->LocalRotation(), object->LocalScale()};
            // Reading the old alpha also sets it to 1 for a moment; Apply below overwrites that
            // with the curve's first value.
            const float restAlpha = track.alpha.keys.empty() ? 1 : ExchangeAlpha(*object, 1).value_or(1);
            bindings.push_back({&track, object, rest, restAlpha});
        }
    }
    // Shows the first pose at once, without waiting for the next update.
    Apply();
}

void Animator::OnUpdate()
{
    // A clip with no successor stops here once its time has reached its length.
    if (!clip || time >= clip->length)
        return;
    time += Time::Delta();
    // Handles a long frame that passes several ends. With a looping clip of 1 second, 0.9 plus a
    // delta of 0.3 gives 1.2 and goes on from 0.2. A clip that loops never moves on to its
    // successor.
    while (time >= clip->length && (clip->loop || !clip->next.empty())) {
        const float beyond = time - clip->length;
        if (!clip->loop)
            Play(controller->Find(clip->next));
        // Play has set the time to zero, so the part beyond the end is put back to keep the
        // movement even.
        time = beyond;
    }
    // Holds the last pose exactly instead of evaluating past the end.
    time = std::min(time, clip->length);
    Apply();
}

void Animator::Apply() const
{
    for (const Binding& binding : bindings)
        binding.Show(binding.track->pose.Evaluate(binding.rest, time), binding.track->alpha.Evaluate(time));
}

void Animator::Binding::Show(const Pose& pose, float alpha) const
{
    // The object may have been destroyed since the clip began.
    if (!object)
        return;
    // What is not keyed is left alone, so that code may place an object that a clip only scales.
    const PoseKeys& keys = track->pose;
    // A key on either axis writes both, which is why Evaluate is given the rest pose as well.
    if (!keys.x.keys.empty() || !keys.y.keys.empty())
        object->SetAnchoredPosition(pose.position);
    if (!keys.rotation.keys.empty())
        object->SetLocalRotation(pose.rotation);
    if (!keys.scaleX.keys.empty() || !keys.scaleY.keys.empty())
        object->SetLocalScale(pose.scale);
    if (!track->alpha.keys.empty())
        ExchangeAlpha(*object, alpha);
}

} // namespace tapgrove

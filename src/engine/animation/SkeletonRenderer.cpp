/*
 * Plays animations by the clock rather than by stepping them. `entries` is a queue of absolute
 * start times, and `Current` picks the one that is due whenever somebody asks. `ForEachPicture`
 * turns that entry into a time within its animation, poses the bones from parent to child and
 * hands out the pictures. `Draw` and `Bounds` both go through it, so they agree on the pose.
 */
#include "engine/animation/SkeletonRenderer.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Painter.h"

#include <cmath>

namespace tapgrove {
namespace {

/// One skeleton is posed at a time, so all can share the room for it.
struct BoneMatrices : std::vector<Affine> {};

} // namespace

void SkeletonRenderer::Describe(Fields<SkeletonRenderer>& fields)
{
    fields.Include<Renderer>();
    fields.Add("skeleton", &SkeletonRenderer::skeleton);
    fields.Add("startingAnimation", &SkeletonRenderer::startingAnimation);
    fields.Add("color", &SkeletonRenderer::color);
}

void SkeletonRenderer::Validate()
{
    // An empty starting name passes even with no skeleton; any other needs a skeleton that has it.
    if (!startingAnimation.empty() && !(skeleton && skeleton->Find(startingAnimation)))
        throw ContentError(fmt::format("the skeleton has no animation \"{}\"", startingAnimation));
}

void SkeletonRenderer::OnCreate()
{
    // An animation set earlier is not overridden by the starting one. Past this point the lookup
    // relies on the check in `Validate`.
    if (!entries.empty() || startingAnimation.empty())
        return;
    const Skeleton::Animation* idle = skeleton->Find(startingAnimation);
    // With a duration of 2 and a random value of 0.25 the start lies half a second back, so the
    // loop begins at 0.5.
    entries.push_back({idle, true, Time::Now() - Random::Effects().Value() * idle->duration});
}

const Skeleton::Animation* SkeletonRenderer::Require(std::string_view name) const
{
    const Skeleton::Animation* animation = skeleton ? skeleton->Find(name) : nullptr;
    if (!animation)
        Log::Error("{}: the skeleton has no animation \"{}\".", Owner().Path(), name);
    return animation;
}

void SkeletonRenderer::SetAnimation(std::string_view name, bool loop)
{
    if (const Skeleton::Animation* animation = Require(name))
        entries.assign(1, {animation, loop, Time::Now()});
}

void SkeletonRenderer::QueueAnimation(std::string_view name, bool loop)
{
    const Skeleton::Animation* animation = Require(name);
    if (!animation)
        return;
    double start = Time::Now();
    if (!entries.empty()) {
        // Drops what has finished playing. `Current` points into this vector, so the subtraction
        // gives its index, and the pointer is not valid afterwards.
        entries.erase(entries.begin(), entries.begin() + (Current() - entries.data()));
        const Entry& last = entries.back();
        const double duration = last.animation->duration;
        // A 2 second loop started at 10 has played two rounds by 15, so the next animation starts
        // at 16. If the last entry has yet to start, the zero makes it play one round first.
        const double roundsPlayed = last.loop ? std::floor(std::max(0.0, start - last.start) / duration) : 0;
        // Had that entry not looped, it would have ended at 12, and the new one starts at once, at
        // 15.
        start = std::max(start, last.start + (roundsPlayed + 1) * duration);
    }
    entries.push_back({animation, loop, start});
}

const SkeletonRenderer::Entry* SkeletonRenderer::Current() const
{
    const Entry* current = nullptr;
    for (const Entry& entry : entries) {
        // Starts ascend, so the last one already reached is what plays now. The first entry is
        // taken whatever its start.
        if (!current || entry.start <= Time::Now())
            current = &entry;
    }
    return current;
}

std::string_view SkeletonRenderer::CurrentAnimation() const
{
    const Entry* current = Current();
    return current ? std::string_view(current->animation->name) : std::string_view();
}

template <class Visit>
void SkeletonRenderer::ForEachPicture(const Affine& root, Visit visit) const
{
    if (!skeleton)
        return;
    const Entry* current = Current();
    const Skeleton::Track* tracks = nullptr;
    float time = 0;
    if (current) {
        const double played = Time::Now() - current->start;
        const double duration = current->animation->duration;
        // After 5 seconds of a 2 second animation this gives 1 when looping and 2 when not.
        // Narrowing to float comes after the reduction, so long play costs no precision.
        time = static_cast<float>(current->loop ? std::fmod(played, duration) : std::min(played, duration));
        tracks = current->animation->tracks.data();
    }

    // `visit` must not pose another skeleton, which would clear these shared matrices in the
    // middle of the walk.
    BoneMatrices& matrices = AppLocal<BoneMatrices>();
    matrices.clear();
    for (const Skeleton::Bone& bone : skeleton->bones) {
        // One matrix is added per bone, so their number so far is this bone's index, and its
        // track's as well.
        const Skeleton::Track* track = tracks ? &tracks[matrices.size()] : nullptr;
        const Pose pose = track && !track->bone.empty() ? track->keys.Evaluate(bone.rest, time) : bone.rest;
        const Affine& parent = bone.parent < 0 ? root : matrices[static_cast<std::size_t>(bone.parent)];
        matrices.push_back(parent * Affine::From(pose.position, pose.rotation, pose.scale));
    }

    for (const std::size_t i : skeleton->drawOrder) {
        // A bone with no picture of its own or from its track is skipped, though its matrix still
        // carries its children.
        if (const Sprite& sprite = tracks && tracks[i].sprite ? tracks[i].sprite : skeleton->bones[i].sprite)
            visit(sprite, matrices[i]);
    }
}

void SkeletonRenderer::Draw(Painter& painter, const Affine& view)
{
    // A fully transparent figure is not even posed.
    if (color.a > 0) {
        ForEachPicture(DesignToScreen(view),
                       [&](const Sprite& sprite, const Affine& matrix) { painter.Draw(sprite, matrix, color); });
    }
}

Rect SkeletonRenderer::Bounds() const
{
    std::optional<Rect> bounds;
    ForEachPicture(DesignToScreen({}), [&](const Sprite& sprite, const Affine& matrix) {
        const Rect picture = matrix.Bounds(sprite.LocalRect());
        bounds = bounds ? bounds->Joined(picture) : picture;
    });
    // With no picture to measure, the bounds fall back to the owner's position.
    return bounds.value_or(Rect::Around(Owner().Position(), Vec2(0)));
}

} // namespace tapgrove

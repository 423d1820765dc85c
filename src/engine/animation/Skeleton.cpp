/*
 * Loads a skeleton and swaps the names in it for positions. `ReadField` lets `ReadRecord` fill the
 * authored fields first, then resolves parents, lines up the tracks of the animations with the
 * bones, and works out the draw order. Both kinds of name go through `FindBone`, which reports a
 * failure at the very field that holds the bad name.
 */
#include "engine/animation/Skeleton.h"

#include "engine/content/Fields.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

namespace tapgrove {
namespace {

/// The place of the bone that the reader's text names, among the first `count`.
std::size_t FindBone(const Skeleton& skeleton, const FieldReader& name, std::size_t count, std::string_view fault)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (skeleton.bones[i].name == name.Text())
            return i;
    }
    // Nothing is returned after this, so `Fail` must not come back.
    name.Fail(fmt::format("{} \"{}\"", fault, name.Text()));
}

void ArrangeTracksByBone(const Skeleton& skeleton, Skeleton::Animation& animation, const FieldReader& reader)
{
    // A bone without a track keeps a blank one, known by its empty `bone`. For bones root, arm and
    // leg and a single track for leg, the result is two blanks and then leg's.
    std::vector<Skeleton::Track> byBone(skeleton.bones.size());
    for (std::size_t i = 0; i < animation.tracks.size(); ++i) {
        const FieldReader name = reader.Member("tracks").Element(i).Member("bone");
        Skeleton::Track& place = byBone[FindBone(skeleton, name, byBone.size(), "there is no bone")];
        if (!place.bone.empty())
            name.Fail("this bone already has a track");
        place = std::move(animation.tracks[i]);
    }
    animation.tracks = std::move(byBone);
}

} // namespace

void Skeleton::Bone::Describe(Fields<Bone>& fields)
{
    fields.Add("name", &Bone::name);
    fields.Add("parent", &Bone::parentName);
    fields.Include(&Bone::rest);
    fields.Add("sprite", &Bone::sprite);
    fields.Add("order", &Bone::order);
}

void Skeleton::Track::Describe(Fields<Track>& fields)
{
    fields.Add("bone", &Track::bone);
    fields.Include(&Track::keys);
    fields.Add("sprite", &Track::sprite);
}

void Skeleton::Animation::Describe(Fields<Animation>& fields)
{
    fields.Add("name", &Animation::name);
    // Keeps the duration above zero, since playback divides by it and wraps around it.
    fields.Add("duration", &Animation::duration).Min(0.001);
    fields.Add("tracks", &Animation::tracks);
}

void Skeleton::Describe(Fields<Skeleton>& fields)
{
    fields.Add("bones", &Skeleton::bones);
    fields.Add("animations", &Skeleton::animations);
}

const Skeleton::Animation* Skeleton::Find(std::string_view name) const
{
    // The first of several equal names wins. The pointer leads into `animations`, so it holds
    // until that vector changes.
    const auto found =
        std::find_if(animations.begin(), animations.end(), [&](const Animation& each) { return each.name == name; });
    return found == animations.end() ? nullptr : &*found;
}

void ReadField(const FieldReader& reader, Skeleton& skeleton)
{
    ReadRecord(reader, skeleton);
    std::vector<Skeleton::Bone>& bones = skeleton.bones;
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (!bones[i].parentName.empty()) {
            const FieldReader name = reader.Member("bones").Element(i).Member("parent");
            // Searching just the `i` bones before this one rules out loops and a bone being its
            // own parent, and lets one forward pass pose parents before children.
            bones[i].parent = static_cast<int>(FindBone(skeleton, name, i, "no earlier bone is named"));
        }
    }
    for (std::size_t i = 0; i < skeleton.animations.size(); ++i)
        ArrangeTracksByBone(skeleton, skeleton.animations[i], reader.Member("animations").Element(i));

    skeleton.drawOrder.resize(bones.size());
    std::iota(skeleton.drawOrder.begin(), skeleton.drawOrder.end(), 0);
    // Stable, so bones of equal order are drawn as they are listed: orders 1, 0, 1, 0 give 1, 3,
    // 0, 2.
    std::stable_sort(skeleton.drawOrder.begin(), skeleton.drawOrder.end(),
                     [&](std::size_t a, std::size_t b) { return bones[a].order < bones[b].order; });
}

} // namespace tapgrove

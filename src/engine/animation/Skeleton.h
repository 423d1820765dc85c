#pragma once

#include "engine/animation/PoseKeys.h"
#include "engine/render/Sprite.h"

#include <vector>

namespace tapgrove {

/// A cut-out figure: pictures on a tree of bones, and the animations that move them. In design units.
struct Skeleton {
    struct Bone {
        static void Describe(Fields<Bone>& fields);

        std::string name;
        std::string parentName;
        Pose rest;
        Sprite sprite;
        /// A higher one draws in front.
        int order = 0;
        /// Always an earlier bone; -1 for none.
        int parent = -1;
    };

    struct Track {
        static void Describe(Fields<Track>& fields);

        std::string bone;
        PoseKeys keys;
        /// Replaces the bone's picture for the whole animation.
        Sprite sprite;
    };

    struct Animation {
        static void Describe(Fields<Animation>& fields);

        std::string name;
        float duration = 1;
        /// Once loaded there is one for each bone, in the bones' order.
        std::vector<Track> tracks;
    };

    static void Describe(Fields<Skeleton>& fields);

    const Animation* Find(std::string_view name) const;

    std::vector<Bone> bones;
    std::vector<Animation> animations;
    /// Indices of bones, back to front.
    std::vector<std::size_t> drawOrder;
};

/// Also links the bones and the tracks by their names.
void ReadField(const FieldReader& reader, Skeleton& skeleton);

} // namespace tapgrove

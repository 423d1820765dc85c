#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/content/Assets.h"
#include "engine/core/Color.h"
#include "engine/render/Renderer.h"

namespace tapgrove {

/// Shows a skeleton in the world and plays its animations, in game time. It costs nothing until it is drawn.
class SkeletonRenderer final : public Renderer {
public:
    static void Describe(Fields<SkeletonRenderer>& fields);

    void Validate() override;
    void OnCreate() override;
    void Draw(Painter& painter, const Affine& view) override;
    Rect Bounds() const override;

    /// Plays it from its start, and drops what was queued. One that does not loop holds its last pose. An unknown name
    /// is an error in the log, and changes nothing.
    void SetAnimation(std::string_view name, bool loop);
    /// Plays it when the animations before it end; a looping one ends with the round it is in.
    void QueueAnimation(std::string_view name, bool loop);
    /// Empty when the skeleton is at rest.
    std::string_view CurrentAnimation() const;

    /// Multiplies the colours of every picture.
    Color color;

private:
    struct Entry {
        const Skeleton::Animation* animation;
        bool loop;
        double start;
    };

    const Skeleton::Animation* Require(std::string_view name) const;
    const Entry* Current() const;
    /// Calls `visit(sprite, matrix)` for each picture as it is posed now, back to front.
    template <class Visit>
    void ForEachPicture(const Affine& root, Visit visit) const;

    Asset<Skeleton> skeleton;
    /// Loops from the start, each instance from a phase of its own.
    std::string startingAnimation;
    /// In the order they play.
    std::vector<Entry> entries;
};

} // namespace tapgrove

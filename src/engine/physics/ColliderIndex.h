#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/LayerMask.h"

#include <box2d/b2_dynamic_tree.h>

#include <vector>

namespace tapgrove {

/// The enabled colliders, in a tree of their bounds. It catches up with their objects only when it is asked something,
/// so moving costs nothing, and asking again costs only the search.
class ColliderIndex {
public:
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Reshape(Collider& collider);

    /// Gives the first collider found that touches the circle; with `all`, it goes on and adds every one to that.
    Collider* Find(Vec2 center, float radius, LayerMask mask, std::vector<Collider*>* all = nullptr);

private:
    struct Entry {
        Collider* collider;
        /// The matrix that `shape` was made under; none when it has to be made anew.
        std::optional<Affine> matrix;
        Collider::Shape shape;
        /// A shape without area, or out of range, has none.
        int proxy = b2_nullNode;
    };

    struct Search;

    void CatchUp();
    void Place(Entry& entry);
    void DropProxy(Entry& entry);

    b2DynamicTree tree;
    std::vector<Entry> entries;
    /// `Transform::ChangeStamp()` at the last catching up; none when a collider has changed since.
    std::optional<std::uint64_t> caughtUpAt;
};

} // namespace tapgrove

#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace tapgrove {

/// The standing spots taken in one night, shared by all its end actions. It only grows.
class ReservedSpots {
public:
    /// Where a spot is looked for, and how much room it needs.
    struct Ring {
        Vec2 center;
        float radius;
        float jitter;
        float clearRadius;

        bool operator==(const Ring&) const = default;
    };

    void Add(Vec2 spot);
    bool HasAnyWithin(Vec2 point, float distance) const;
    std::size_t Count() const { return spots.size(); }

    /// No spot is ever given back, so once a whole search of a ring has failed the rest of a crowd need not repeat it.
    void MarkFull(const Ring& ring) { fullRings.push_back(ring); }
    bool IsFull(const Ring& ring) const;

private:
    std::vector<Vec2> spots;
    std::vector<Ring> fullRings;
};

} // namespace tapgrove

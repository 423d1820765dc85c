/*
 * Keeps the night's taken spots and full rings in plain lists, searched from the front.
 */
#include "game/units/humans/ReservedSpots.h"

#include <algorithm>

namespace tapgrove {

void ReservedSpots::Add(Vec2 spot)
{
    // Everybody reserves the same camp.
    if (std::find(spots.begin(), spots.end(), spot) == spots.end())
        spots.push_back(spot);
}

bool ReservedSpots::HasAnyWithin(Vec2 point, float distance) const
{
    // Strictly nearer: at a distance of 0.5, a spot exactly 0.5 away does not count.
    return std::any_of(spots.begin(), spots.end(),
                       [&](Vec2 spot) { return LengthSquared(spot - point) < distance * distance; });
}

bool ReservedSpots::IsFull(const Ring& ring) const
{
    return std::find(fullRings.begin(), fullRings.end(), ring) != fullRings.end();
}

} // namespace tapgrove

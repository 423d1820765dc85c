/*
 * Compares two damage previews, so that a reader can tell whether anything worth redrawing has
 * changed.
 */
#include "game/progression/skills/ClickDamageSnapshot.h"

#include "engine/core/Math.h"

namespace tapgrove {

bool ClickDamageSnapshot::Matches(const ClickDamageSnapshot& other) const
{
    // Whole numbers and the flag must match exactly. The factors are floats, where recalculating
    // may shift the last digits without a real change.
    return preCritMin == other.preCritMin && preCritMax == other.preCritMax && flatModifier == other.flatModifier &&
           firstHitBonusReady == other.firstHitBonusReady && Approximately(critChance, other.critChance) &&
           Approximately(critMultiplier, other.critMultiplier) && Approximately(baseMultiplier, other.baseMultiplier) &&
           Approximately(firstHitMultiplier, other.firstHitMultiplier) &&
           Approximately(lowResourceMultiplier, other.lowResourceMultiplier);
}

} // namespace tapgrove

#pragma once

namespace tapgrove {

/// A preview of what the next click will deal.
struct ClickDamageSnapshot {
    bool IsValid() const { return preCritMax > 0; }
    /// Equal, but for rounding errors in the factors.
    bool Matches(const ClickDamageSnapshot& other) const;

    /// The range with every factor but the critical one.
    int preCritMin = 0;
    int preCritMax = 0;
    float critChance = 0;
    float critMultiplier = 0;
    float baseMultiplier = 0;
    float firstHitMultiplier = 0;
    float lowResourceMultiplier = 0;
    /// Already inside the range.
    int flatModifier = 0;
    bool firstHitBonusReady = false;
};

} // namespace tapgrove

#pragma once

#include "game/units/humans/Worker.h"

namespace tapgrove {

/// Strips bushes and carries berries home.
class BerryPicker : public Worker {
public:
    static void Describe(Fields<BerryPicker>& fields);

    BerryPicker() : Worker(ResourceCategory::Berry, {"BerryBush", 1}) {}

    int GetHarvestAmount() const { return StrikeAmount(); }
    void SetHarvestAmount(int value) { SetStrikeAmount(value); }
    void AddHarvestAmount(int amount) { AddStrikeAmount(amount); }

private:
    void PlayStrikeSound() const override;
    /// A picker may stand in the bush itself.
    std::optional<Vec2> FindSpotNear(ResourceNode& bush, const ReservedSpots& reserved) const override;
};

} // namespace tapgrove

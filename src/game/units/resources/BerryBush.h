#pragma once

#include "game/units/resources/ResourceNode.h"

namespace tapgrove {

/// A node whose health is its berries. A skill can make them deadly to the picker.
class BerryBush : public ResourceNode {
public:
    static void Describe(Fields<BerryBush>& fields);

    BerryBush() : ResourceNode(ResourceCategory::Berry, 10) {}

    int CurrentBerries() const { return CurrentHealth(); }
    int MaxBerries() const { return MaxHealth(); }
    int Harvest(int amount, HumanBase* picker) { return Strike(amount, picker); }

private:
    std::string_view HealthLabel() const override { return "Berries"; }
    void OnStruck(HumanBase* picker) override;
};

} // namespace tapgrove

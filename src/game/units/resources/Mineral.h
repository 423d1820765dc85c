#pragma once

#include "game/units/resources/ResourceNode.h"

namespace tapgrove {

/// A node of metal. A skill can make strikes miss it.
class Mineral : public ResourceNode {
public:
    static void Describe(Fields<Mineral>& fields);

    Mineral() : ResourceNode(ResourceCategory::Mineral, 2) {}

    int ApplyMine(int damage) { return Strike(damage); }

private:
    bool Dodges() const override;
};

} // namespace tapgrove

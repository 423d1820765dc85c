#pragma once

#include "game/units/resources/ResourceNode.h"

namespace tapgrove {

/// A node of timber.
class ResourceTree : public ResourceNode {
public:
    static void Describe(Fields<ResourceTree>& fields);

    ResourceTree() : ResourceNode(ResourceCategory::Timber, 4) {}

    int ApplyChop(int damage) { return Strike(damage); }
    /// A chop whose effect never sticks to the tree.
    int ApplyAmbientChop(int damage);

private:
    void OnStruck(HumanBase* striker) override;
};

} // namespace tapgrove

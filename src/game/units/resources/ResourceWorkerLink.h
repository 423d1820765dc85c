#pragma once

#include "engine/scene/Component.h"
#include "game/units/resources/ResourceCategory.h"

namespace tapgrove {

/// Says which resource the human beside it works.
class ResourceWorkerLink : public Component {
public:
    static void Describe(Fields<ResourceWorkerLink>& fields);

    ResourceCategory TargetCategory() const { return category; }
    void SetCategory(ResourceCategory value) { category = value; }

private:
    ResourceCategory category = ResourceCategory::Timber;
};

} // namespace tapgrove

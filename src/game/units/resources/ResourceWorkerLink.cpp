/*
 * Lets content set the category that the link holds.
 */
#include "game/units/resources/ResourceWorkerLink.h"

#include "engine/content/Fields.h"

namespace tapgrove {

void ResourceWorkerLink::Describe(Fields<ResourceWorkerLink>& fields)
{
    fields.Add("category", &ResourceWorkerLink::category);
}

} // namespace tapgrove

/*
 * Describes the authored sorting order that places a whole group among others.
 */
#include "engine/render/SortGroup.h"

#include "engine/content/Fields.h"

namespace tapgrove {

void SortGroup::Describe(Fields<SortGroup>& fields)
{
    fields.Add("sortingOrder", &SortGroup::sortingOrder);
}

} // namespace tapgrove

/*
 * Describes the fields that `Image` and `Text` include in their own descriptions.
 */
#include "engine/ui/Graphic.h"

#include "engine/content/Fields.h"

namespace tapgrove {

void Graphic::Describe(Fields<Graphic>& fields)
{
    fields.Add("color", &Graphic::color);
    fields.Add("raycastTarget", &Graphic::raycastTarget);
}

} // namespace tapgrove

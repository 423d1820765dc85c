/*
 * Binds the size wish and the flexible weight of a layout child to their content names.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/content/Fields.h"

namespace tapgrove {

void LayoutElement::Describe(Fields<LayoutElement>& fields)
{
    fields.Add("preferred", &LayoutElement::preferred);
    fields.Add("flexible", &LayoutElement::flexible);
}

} // namespace tapgrove

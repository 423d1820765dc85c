/*
 * Turns the measured content of an object into the size that the layout pass gives it.
 */
#include "engine/ui/layout/FitToContent.h"

#include "engine/content/Fields.h"

#include <algorithm>

namespace tapgrove {

void FitToContent::Describe(Fields<FitToContent>& fields)
{
    fields.Add("width", &FitToContent::width);
    fields.Add("height", &FitToContent::height);
    fields.Add("minSize", &FitToContent::minSize);
    fields.Add("maxWidth", &FitToContent::maxWidth).Min(0);
}

float FitToContent::FittedSize(Axis axis) const
{
    const float size = std::max(ContentSize(Owner(), axis), minSize[axis]);
    // The maximum wins over the minimum: content 80, minimum 100 and maximum 90 give a width of
    // 90.
    return axis == Horizontal ? std::min(size, maxWidth) : size;
}

} // namespace tapgrove

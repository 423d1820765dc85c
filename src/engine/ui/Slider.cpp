/*
 * Keeps the value within its bounds and shows it through the horizontal anchors of the fill
 * object, if there is one.
 */
#include "engine/ui/Slider.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace tapgrove {

void Slider::Describe(Fields<Slider>& fields)
{
    fields.Add("value", &Slider::value).Min(0);
    fields.Add("maxValue", &Slider::maxValue).Min(0);
    fields.Add("fill", &Slider::fill);
}

void Slider::SetValue(float newValue)
{
    // Taking the maximum last gives 0 even for a negative bound.
    value = std::max(0.0f, std::min(newValue, maxValue));
    if (!fill)
        return;
    Anchoring anchoring = fill->GetAnchoring();
    anchoring.anchorMin.x = 0;
    anchoring.anchorMax.x = maxValue > 0 ? value / maxValue : 0;
    fill->SetAnchoring(anchoring);
}

void Slider::SetMaxValue(float bound)
{
    maxValue = bound;
    // A value of 8 drops to 5 under a new bound of 5, and the bar is redrawn.
    SetValue(value);
}

} // namespace tapgrove

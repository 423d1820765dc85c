/*
 * Lists the enabled drivers for the layout update, and measures and resizes objects for them.
 */
#include "engine/ui/layout/LayoutDriver.h"

#include "engine/ui/EnabledList.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutGroup.h"

#include <cmath>

namespace tapgrove {

void LayoutDriver::OnEnable()
{
    EnabledList<LayoutDriver>::Add(this);
}

void LayoutDriver::OnDisable()
{
    EnabledList<LayoutDriver>::Remove(this);
}

float ContentSize(const SceneObject& object, Axis axis)
{
    // A group takes precedence over a text. With neither, the present size comes back, so fitting
    // to it changes nothing.
    if (const LayoutGroup* group = FindEnabled<LayoutGroup>(object))
        return group->NeededSize(axis);
    if (const Text* text = FindEnabled<Text>(object))
        return axis == Horizontal ? text->PreferredWidth() : text->PreferredHeight();
    return object.Size()[axis];
}

void SetExtent(SceneObject& object, Axis axis, float extent)
{
    const float change = extent - object.Size()[axis];
    if (std::abs(change) < LayoutTolerance)
        return;
    Anchoring anchoring = object.GetAnchoring();
    // Shifted by the difference, as `sizeDelta` need not equal the size: at size 280 and delta
    // -20, an extent of 250 makes the delta -50.
    anchoring.sizeDelta[axis] += change;
    object.SetAnchoring(anchoring);
}

} // namespace tapgrove

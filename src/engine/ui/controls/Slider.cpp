/*
 * Keeps a value within two bounds and mirrors it in the anchors of the fill and the handle.
 * Presses, drags and setters all lead to `Change`, which stores, clamps and shows before it raises
 * the event.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/content/Fields.h"

#include <algorithm>

namespace tapgrove {
namespace {

void SetSpan(SceneObject& object, float left, float right)
{
    Anchoring anchoring = object.GetAnchoring();
    anchoring.anchorMin.x = left;
    anchoring.anchorMax.x = right;
    object.SetAnchoring(anchoring);
}

} // namespace

void Slider::Describe(Fields<Slider>& fields)
{
    fields.Include<Control>();
    fields.Add("value", &Slider::value);
    fields.Add("minValue", &Slider::minValue);
    fields.Add("maxValue", &Slider::maxValue);
    fields.Add("fill", &Slider::fill);
    fields.Add("handle", &Slider::handle);
}

void Slider::Validate()
{
    // The lower bound is applied last and wins if the bounds cross: value 4 with minimum 5 and
    // maximum 3 becomes 5.
    value = std::max(minValue, std::min(value, maxValue));
}

void Slider::OnDrag(const PointerEvent& event)
{
    const SceneObject* track = handle ? handle->Parent() : nullptr;
    if (!track || track->Size().x <= 0 || !CanInteract())
        return;
    // On a track 200 wide, a pointer 50 from its left edge gives 0.25, which is 2 for bounds 0 to
    // 8.
    const float fraction = (track->ToLocal(event.position).x - track->LocalRect().min.x) / track->Size().x;
    SetValue(Lerp(minValue, maxValue, fraction));
}

void Slider::SetValue(float newValue)
{
    if (newValue != value)
        Change(minValue, maxValue, newValue);
}

float Slider::Fraction() const
{
    // Equal bounds would divide by zero.
    return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
}

void Slider::Change(float min, float max, float wanted)
{
    const float before = value;
    minValue = min;
    maxValue = max;
    value = wanted;
    Validate();
    Show();
    // Compared after clamping: setting 2 on a slider already at its maximum of 1 raises nothing.
    if (value != before)
        onValueChanged.Raise(value);
}

void Slider::Show() const
{
    if (fill)
        SetSpan(*fill, 0, Fraction());
    if (handle)
        SetSpan(*handle, Fraction(), Fraction());
}

} // namespace tapgrove

#pragma once

#include "engine/core/Event.h"
#include "engine/ui/controls/Control.h"

namespace tapgrove {

/// A value between two bounds, shown as a bar that fills from the left. With a handle, the player can drag it.
class Slider : public Control, public PressHandler, public DragHandler {
public:
    static void Describe(Fields<Slider>& fields);

    void Validate() override;
    void OnCreate() override { Show(); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    float Value() const { return value; }
    /// Clamped to the bounds.
    void SetValue(float newValue);
    /// The value as 0..1.
    float Fraction() const;

    float MinValue() const { return minValue; }
    void SetMinValue(float bound) { Change(bound, maxValue, value); }
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float bound) { Change(minValue, bound, value); }

    /// Raised with the new value, whoever changed it.
    Event<float> onValueChanged;

private:
    void Change(float min, float max, float wanted);
    void Show() const;

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    /// Both move within their parents' rectangles.
    Ref<SceneObject> fill;
    Ref<SceneObject> handle;
};

} // namespace tapgrove

#pragma once

#include "engine/scene/Component.h"

namespace tapgrove {

/// A value from 0 to a maximum, shown as a bar that fills from the left.
class Slider : public Component {
public:
    static void Describe(Fields<Slider>& fields);

    void OnCreate() override { SetValue(value); }

    float Value() const { return value; }
    /// Clamped to the bounds.
    void SetValue(float newValue);
    void SetMaxValue(float bound);

private:
    float value = 0;
    float maxValue = 1;
    /// Spans the value's share of its parent.
    Ref<SceneObject> fill;
};

} // namespace tapgrove

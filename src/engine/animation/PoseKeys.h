#pragma once

#include "engine/content/FieldList.h"
#include "engine/core/Curve.h"

namespace tapgrove {

struct Pose {
    static void Describe(Fields<Pose>& fields);

    Vec2 position{0};
    float rotation = 0;
    Vec2 scale{1};
};

/// How one bone or object departs from its rest pose over time: position and rotation add to it, scales multiply it.
struct PoseKeys {
    static void Describe(Fields<PoseKeys>& fields);

    Pose Evaluate(const Pose& rest, float time) const;

    Curve x;
    Curve y;
    Curve rotation;
    Curve scaleX;
    Curve scaleY;
};

} // namespace tapgrove

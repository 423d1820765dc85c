#pragma once

#include "engine/content/FieldList.h"
#include "engine/core/Color.h"
#include "engine/core/Curve.h"

namespace tapgrove {

/// How a damage number looks and flies. Speeds are in canvas units.
struct DamageNumberStyle {
    static void Describe(Fields<DamageNumberStyle>& fields);
    static DamageNumberStyle Human();
    static DamageNumberStyle Resource();

    Color color;
    float fontSize = 32;
    Vec2 worldOffset{0, 1.25f};
    float launchSpeed = 220;
    float launchAngle = 70;
    float launchAngleVariance = 12;
    bool randomizeHorizontalDirection = true;
    float gravity = -480;
    float lifetime = 1.1f;
    /// Both over the lifetime, 0..1.
    Curve alphaCurve = Curve::EaseInOut(1, 0);
    Curve scaleCurve = Curve::EaseInOut(1, 0.75f);
};

} // namespace tapgrove

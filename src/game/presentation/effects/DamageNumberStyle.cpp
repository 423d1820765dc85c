/*
 * Lists the authored fields of a damage number's style with their limits, and supplies two presets
 * that DamageNumberManager uses as defaults. What a preset leaves out keeps the default of the
 * struct, such as the fade from 1 to 0.
 */
#include "game/presentation/effects/DamageNumberStyle.h"

#include "engine/content/Fields.h"

namespace tapgrove {

void DamageNumberStyle::Describe(Fields<DamageNumberStyle>& fields)
{
    fields.Add("color", &DamageNumberStyle::color);
    fields.Add("fontSize", &DamageNumberStyle::fontSize).Min(6);
    fields.Add("worldOffset", &DamageNumberStyle::worldOffset);
    fields.Add("launchSpeed", &DamageNumberStyle::launchSpeed).Min(0.1);
    fields.Add("launchAngle", &DamageNumberStyle::launchAngle).Range(0, 180);
    fields.Add("launchAngleVariance", &DamageNumberStyle::launchAngleVariance).Range(0, 90);
    fields.Add("randomizeHorizontalDirection", &DamageNumberStyle::randomizeHorizontalDirection);
    fields.Add("gravity", &DamageNumberStyle::gravity);
    // DamageNumber::Initialize applies the same minimum again, which also covers styles built in
    // code.
    fields.Add("lifetime", &DamageNumberStyle::lifetime).Min(0.1);
    fields.Add("alphaCurve", &DamageNumberStyle::alphaCurve);
    fields.Add("scaleCurve", &DamageNumberStyle::scaleCurve);
}

DamageNumberStyle DamageNumberStyle::Human()
{
    // Gravity takes 520 * 1.25 = 650 off the upward speed over the lifetime, more than the launch
    // speed of 240, so the number ends its flight falling.
    return {.color = {0.95f, 0.3f, 0.3f, 1},
            .fontSize = 38,
            .worldOffset = {0, 1.4f},
            .launchSpeed = 240,
            .launchAngle = 78,
            .launchAngleVariance = 8,
            .gravity = -520,
            .lifetime = 1.25f,
            .scaleCurve = Curve::EaseInOut(1.1f, 0.9f)};
}

DamageNumberStyle DamageNumberStyle::Resource()
{
    // The angle variance stays at the default 12, so launches range from 56 to 80.
    return {.color = {1, 0.85f, 0.35f, 1},
            .fontSize = 34,
            .worldOffset = {0, 1.1f},
            .launchSpeed = 200,
            .launchAngle = 68,
            .gravity = -460,
            .lifetime = 1.05f,
            .scaleCurve = Curve::EaseInOut(1, 0.85f)};
}

} // namespace tapgrove

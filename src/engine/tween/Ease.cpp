/*
 * Turns the linear progress of a tween into eased progress: each family has one accelerating
 * curve, from which the decelerating and two-sided forms are mirrored.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

#include <cmath>

namespace tapgrove {
namespace {

/// Makes a `Back` curve overshoot by a tenth.
constexpr float Overshoot = 1.70158f;

float Sine(float t)
{
    return 1 - std::cos(t * Pi / 2);
}

float Quad(float t)
{
    return t * t;
}

float Cubic(float t)
{
    return t * t * t;
}

float Back(float t, float overshoot = Overshoot)
{
    return t * t * ((overshoot + 1) * t - overshoot);
}

float InOut(float (*in)(float), float t)
{
    // With Quad, 0.25 gives 0.25 / 2 = 0.125, and 0.75 gives 1 - 0.125 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

float Eased(Ease ease, float t)
{
    // The ends bypass the curves, so rounding in them cannot leave a tween just short of its end
    // value.
    if (t <= 0 || t >= 1)
        return Clamp01(t);
    switch (ease) {
    case Ease::Linear:
        break;
    case Ease::InSine:
        return Sine(t);
    case Ease::OutSine:
        return 1 - Sine(1 - t);
    case Ease::InOutSine:
        return InOut(Sine, t);
    case Ease::InQuad:
        return Quad(t);
    case Ease::OutQuad:
        return 1 - Quad(1 - t);
    case Ease::InOutQuad:
        return InOut(Quad, t);
    case Ease::InCubic:
        return Cubic(t);
    case Ease::OutCubic:
        return 1 - Cubic(1 - t);
    case Ease::InOutCubic:
        return InOut(Cubic, t);
    case Ease::InBack:
        return Back(t);
    case Ease::OutBack:
        return 1 - Back(1 - t);
    case Ease::InOutBack:
        // InOut halves the curve and its overshoot with it, hence the larger constant.
        return InOut([](float half) { return Back(half, Overshoot * 1.525f); }, t);
    }
    return t;
}

} // namespace tapgrove

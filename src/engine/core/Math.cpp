/*
 * Backs the engine's arithmetic: saturating whole numbers, 2D vectors and affine maps. Conversions
 * and sums work in a wider type and are clamped to the int range at the end. Rotations go through
 * `Direction`, which takes degrees.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tapgrove {
namespace {

constexpr int Lowest = std::numeric_limits<int>::min();
constexpr int Highest = std::numeric_limits<int>::max();

int WholeToInt(double whole)
{
    // Not-a-number is caught first because a clamp would let it through, and casting it to int is
    // undefined.
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, Lowest, Highest));
}

} // namespace

bool Approximately(float a, float b)
{
    const float larger = std::max(std::abs(a), std::abs(b));
    // At 1000 the tolerance is 0.001. The tiny floor lets 0 equal 0, which a strict comparison
    // with 0 would deny.
    return std::abs(a - b) < std::max(1e-6f * larger, 8 * std::numeric_limits<float>::denorm_min());
}

int RoundToInt(double value)
{
    return WholeToInt(std::nearbyint(value));
}

int FloorToInt(double value)
{
    return WholeToInt(std::floor(value));
}

int Saturate(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, Lowest, Highest));
}

int SaturatingAdd(int a, int b)
{
    return Saturate(std::int64_t{a} + b);
}

int SaturatingSubtract(int a, int b)
{
    return Saturate(std::int64_t{a} - b);
}

int SaturatingMultiply(int a, int b)
{
    return Saturate(std::int64_t{a} * b);
}

float Length(Vec2 vector)
{
    return std::sqrt(LengthSquared(vector));
}

float Distance(Vec2 a, Vec2 b)
{
    return Length(a - b);
}

Vec2 Normalized(Vec2 vector)
{
    const float length = Length(vector);
    return length > 1e-5f ? vector / length : Vec2{0};
}

Vec2 Direction(float degrees)
{
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

float AngleOf(Vec2 vector)
{
    return Degrees(std::atan2(vector.y, vector.x));
}

Vec2 Rotated(Vec2 vector, float degrees)
{
    return Affine::From({0, 0}, degrees, {1, 1}).Vector(vector);
}

Rect Rect::Joined(const Rect& other) const
{
    return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
            {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale)
{
    const Vec2 axis = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
    return {axis * scale.x, Vec2{-axis.y, axis.x} * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const
{
    const Vec2 size = rect.Size();
    // Absolute values add up each axis's reach whatever its sign: a 4 by 2 rectangle turned 90
    // degrees comes out about 2 by 4.
    return Rect::Around(Point(rect.Center()), {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                                               std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
}

Affine Affine::Inverse() const
{
    Affine inverse;
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    if (std::abs(determinant) > 1e-12f) {
        inverse.xAxis = Vec2{yAxis.y, -xAxis.y} / determinant;
        inverse.yAxis = Vec2{-yAxis.x, xAxis.x} / determinant;
    }
    // Needs the axes set above: with scale 2 and origin (6, 0) they are halved, giving origin (-3,
    // 0). Collapsed, they stay the identity.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

} // namespace tapgrove

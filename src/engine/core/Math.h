#pragma once

#include <glm/vec2.hpp>

#include <cstdint>

namespace tapgrove {

using Vec2 = glm::vec2;

constexpr float Pi = 3.14159265358979323846f;

constexpr float Radians(float degrees)
{
    return degrees * (Pi / 180);
}

constexpr float Degrees(float radians)
{
    return radians * (180 / Pi);
}

/// Not-a-number gives 0.
constexpr float Clamp01(float value)
{
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// Does not clamp `t`, so that easing curves can overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t)
{
    return from + (to - from) * t;
}

/// Equal to within a millionth of the larger magnitude.
bool Approximately(float a, float b);

/// Rounds halves to even. Like `FloorToInt` it saturates, and gives 0 for not-a-number.
int RoundToInt(double value);
int FloorToInt(double value);

/// The nearest `int`.
int Saturate(std::int64_t value);
int SaturatingAdd(int a, int b);
int SaturatingSubtract(int a, int b);
int SaturatingMultiply(int a, int b);

constexpr float LengthSquared(Vec2 vector)
{
    return vector.x * vector.x + vector.y * vector.y;
}

float Length(Vec2 vector);
float Distance(Vec2 a, Vec2 b);
/// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
/// The unit vector at an angle, counter-clockwise from +x.
Vec2 Direction(float degrees);
float AngleOf(Vec2 vector);
Vec2 Rotated(Vec2 vector, float degrees);

/// An upright rectangle; y points up.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    /// The point at a fraction of the width and the height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& r) const
    {
        return min.x < r.max.x && r.min.x < max.x && min.y < r.max.y && r.min.y < max.y;
    }
    /// The smallest rectangle that holds both.
    Rect Joined(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// A 2D affine map, as the images of the two axes and of the origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};

    /// Scales, then rotates, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    /// The upright bounds of a mapped rectangle.
    Rect Bounds(const Rect& rect) const;
    /// A map that has collapsed (zero scale) is undone as far as can be: by its move alone.
    Affine Inverse() const;
    bool operator==(const Affine&) const = default;
    Affine operator*(const Affine& inner) const
    {
        return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
    }
};

} // namespace tapgrove

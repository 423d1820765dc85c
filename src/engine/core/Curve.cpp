/*
 * Finds the two keys around a time and blends between their values.
 */
#include "engine/core/Curve.h"

namespace tapgrove {

float Curve::Evaluate(float time, float fallback) const
{
    if (keys.empty())
        return fallback;
    if (time <= keys.front().x)
        return keys.front().y;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time < keys[i].x) {
            // The gap is above zero: the time is at or past the previous key and before this one.
            const float t = (time - keys[i - 1].x) / (keys[i].x - keys[i - 1].x);
            return Lerp(keys[i - 1].y, keys[i].y, linear ? t : t * t * (3 - 2 * t));
        }
    }
    return keys.back().y;
}

} // namespace tapgrove

#pragma once

#include <cmath>
#include <cstdint>

namespace tapgrove {

/// Tells a scale that has come to rest from one that a tween passes through, which is not worth rasterising for.
class SteadyScale {
public:
    /// Notes that `scale` is wanted in this frame. True once it has been for some frames in a row. When several
    /// scales are asked for, one is followed for as long as it keeps coming.
    bool Holds(float scale, std::int64_t frame)
    {
        const bool same = std::abs(scale - followed) <= followed * Tolerance;
        if (frame - lastFrame > 1) {
            followed = scale;
            firstFrame = frame;
        } else if (!same) {
            return false;
        }
        lastFrame = frame;
        return frame - firstFrame >= Frames;
    }

private:
    static constexpr float Tolerance = 0.03f;
    static constexpr int Frames = 10;

    float followed = 0;
    std::int64_t firstFrame = 0;
    std::int64_t lastFrame = -2;
};

} // namespace tapgrove

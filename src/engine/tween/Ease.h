#pragma once

namespace tapgrove {

/// The standard easing curves. A tween that is given none uses `OutQuad`.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
};

/// Exactly 0 up to `t` = 0 and exactly 1 from `t` = 1; the `Back` curves overshoot in between.
float Eased(Ease ease, float t);

} // namespace tapgrove

#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace tapgrove {

/// A value over time, given by keys and held before the first and after the last. Authored as
/// [[time, value], ...], which eases in and out between keys, or as {"linear": [[time, value], ...]}.
struct Curve {
    /// x is the time, in rising order, and y the value.
    std::vector<Vec2> keys;
    bool linear = false;

    static Curve EaseInOut(float from, float to) { return {{{0, from}, {1, to}}, false}; }
    static Curve Linear(float from, float to) { return {{{0, from}, {1, to}}, true}; }

    /// `fallback` is the value of a curve without keys.
    float Evaluate(float time, float fallback = 0) const;
};

} // namespace tapgrove

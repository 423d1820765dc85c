#pragma once

#include <cstdint>

namespace tapgrove {

/// A set of layers; all of them by default. Authored as a list of the layer names in `project.json`.
struct LayerMask {
    std::uint32_t bits = ~0u;

    bool Contains(int layer) const { return (bits >> layer & 1) != 0; }
};

} // namespace tapgrove

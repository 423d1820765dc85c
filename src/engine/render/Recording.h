#pragma once

#include "engine/render/raster/RenderDevice.h"

#include <vector>

namespace tapgrove {

/// The quads of something that was drawn once, from which `Painter::DrawRecorded` can draw it again elsewhere.
class Recording {
public:
    void Discard() { generation = 0; }

private:
    friend class Painter;

    std::vector<Quad> quads;
    Affine toScreen;
    Color tint;
    /// The `RasterCache` generation that the quads point into; 0 when they are not to be used.
    int generation = 0;
};

} // namespace tapgrove

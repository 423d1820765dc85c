#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/raster/Atlas.h"
#include "engine/render/raster/SteadyScale.h"

namespace tapgrove {

/// What a `Sprite` stands for: an SVG file or fixed pixels, and the rasters that were made of it.
struct Picture {
    struct Raster {
        /// Relative to the picture's natural size on the screen.
        float scale;
        AtlasRegion region;
    };

    /// `art/<name>.svg`, read at first use.
    static std::shared_ptr<Picture> Load(std::string_view name);
    /// Every file that was read, oldest first.
    static const std::vector<std::shared_ptr<Picture>>& Loaded();
    /// Whether a sprite still refers to an element of `Loaded()`.
    static bool IsInUse(const std::shared_ptr<Picture>& loaded);

    bool IsScalable() const { return pixels.pixels.empty(); }
    /// Any thread may call it. Logs an error and gives no pixels when the file can no longer be drawn.
    Bitmap Rasterize(float pixelsPerDesignUnit) const;

    std::string name;
    /// Of its file.
    std::string path;
    Rect localRect;
    Borders borders;
    float pixelsPerUnit = Sprite::DefaultPixelsPerUnit;
    Bitmap pixels;

    std::vector<Raster> rasters;
    /// A worker is making another.
    bool ordered = false;
    /// The `RasterCache` generation that those two belong to.
    int generation = 0;
    SteadyScale wantedScale;
};

} // namespace tapgrove

#pragma once

#include "engine/render/raster/Picture.h"

#include <deque>
#include <future>
#include <unordered_map>
#include <utility>

namespace tapgrove {

/// One character at one size, ready to draw.
struct Glyph {
    struct Layer {
        AtlasRegion region;
        /// In texels from the pen's place on the baseline.
        Rect bounds;
    };

    Layer fill;
    Layer outline;
};

/// Decides when pictures and glyphs are rasterised, and for what size, and keeps the results in the atlas. A scale
/// here is relative to the natural size, at which 1920 x 1080 design units just fit the screen. A live frame itself
/// rasterises only small pictures; a worker makes the others, and until it has, another size or a coarse draft serves.
class RasterCache {
public:
    /// Whether a frame may make do with rasters of the wrong size while things are on the move.
    enum class Quality { Live, Exact };

    explicit RasterCache(RenderDevice& device);

    /// Asks for a glyph to be made during `WarmUp`. The lengths are in design units.
    static void Expect(char32_t character, float fontSize, float outlineWidth);

    void BeginFrame(Vec2 screenSize, Quality quality);
    /// Has a few of the pictures and glyphs made that are expected but not yet there.
    void WarmUp();
    /// Looks through the pictures again for those that have come into use.
    void RestartWarmUp() { warmPictures = 0; }
    /// Starts afresh, and leaves what was loaded so far until it is drawn.
    void Release();

    /// The raster that best suits a picture drawn with so many pixels to a design unit.
    const AtlasRegion& RegionOf(Picture& picture, float pixelsPerDesignUnit);
    /// The scale for the glyphs of a text that is drawn with so many pixels to a design unit and now uses `current`.
    float GlyphScale(float current, float pixelsPerDesignUnit, SteadyScale& wanted);
    /// The whole texels for a length in design units; at least 1 for any length above 0.
    int Texels(float designUnits) const;
    /// It stays valid for as long as `Generation()` is the same.
    const Glyph& GlyphOf(char32_t character, int pixelSize, int outlinePixels);
    int Generation() const { return generation; }
    /// Whether, since the last call, a raster was given out that a better one may soon replace.
    bool TakeMadeDo() { return std::exchange(madeDo, false); }

private:
    struct Order {
        Picture* picture;
        float scale;
        std::future<Bitmap> pixels;
    };

    /// Starts afresh, and warms up again what is still in use.
    void Clear();
    const AtlasRegion& Improve(Picture& picture, float scale);
    void AddRaster(Picture& picture, float scale);
    void OrderRaster(Picture& picture, float scale);
    void CollectOrders();
    void DropStaleRasters(Picture& picture) const;

    Atlas atlas;
    /// Oldest first, as the worker takes them.
    std::deque<Order> orders;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    int generation = 0;

    std::int64_t frame = 0;
    bool exact = false;
    /// Pixels to a design unit: on the screen, and in the atlas, which follows once a resize has come to rest.
    float screenDensity = 0;
    float density = 0;
    int framesAtScreenDensity = 0;
    bool madeDo = false;

    std::size_t warmPictures = 0;
    std::size_t warmGlyphs = 0;
};

} // namespace tapgrove

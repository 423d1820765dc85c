#include "engine/render/raster/RasterCache.h"

#include "engine/core/AppLocal.h"
#include "engine/platform/Workers.h"
#include "engine/render/text/Fonts.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace tapgrove {
namespace {

constexpr Vec2 DesignSize{1920, 1080};
constexpr int ResizeRestFrames = 20;
constexpr int GlyphsWarmedPerFrame = 4;
/// Few, so that a picture that is on the screen never waits long behind them.
constexpr std::size_t MostWarmUpOrders = 3;
/// The most that a live frame rasterises of one picture; it takes about a millisecond.
constexpr float DraftTexels = 30e3f;
/// In design units. A picture that is blown up beyond this area is a glow or a gradient, and may be soft.
constexpr float LargestSharpArea = 1e6f;
constexpr int LargestGlyph = 512;
/// At a density of 1. Nothing is removed from the atlas piece by piece, so past this it starts afresh.
constexpr float AtlasTexelLimit = 36e6f;

struct ExpectedGlyphs {
    using Request = std::tuple<char32_t, float, float>;

    std::set<Request> known;
    std::vector<Request> inOrder;
};

/// Rasters come in steps of the square root of two, so that many sizes share one.
float StepFor(float scale)
{
    return std::exp2(std::ceil(2 * std::log2(scale) - 0.25f) / 2);
}

/// 0 for a perfect fit, and up to 1 while a raster looks sharp at a scale. Enlarging blurs sooner than shrinking frays.
float Misfit(float rasterScale, float scale)
{
    const float ratio = rasterScale / scale;
    return ratio < 1 ? (1 / ratio - 1) / 0.12f : (ratio - 1) / 0.6f;
}

const Picture::Raster& BestRaster(const Picture& picture, float scale)
{
    return *std::min_element(picture.rasters.begin(), picture.rasters.end(), [scale](const auto& a, const auto& b) {
        return Misfit(a.scale, scale) < Misfit(b.scale, scale);
    });
}

/// The scale at which a picture covers an area.
float ScaleForArea(const Picture& picture, float area)
{
    const Vec2 size = picture.localRect.Size();
    return std::sqrt(area / (size.x * size.y));
}

} // namespace

RasterCache::RasterCache(RenderDevice& device) : atlas(device)
{
    Clear();
}

void RasterCache::Expect(char32_t character, float fontSize, float outlineWidth)
{
    ExpectedGlyphs& expected = AppLocal<ExpectedGlyphs>();
    if (const auto [request, isNew] = expected.known.emplace(character, fontSize, outlineWidth); isNew)
        expected.inOrder.push_back(*request);
}

void RasterCache::BeginFrame(Vec2 screenSize, Quality quality)
{
    ++frame;
    exact = quality == Quality::Exact;

    const float now = std::min(screenSize.x / DesignSize.x, screenSize.y / DesignSize.y);
    framesAtScreenDensity = now == screenDensity ? std::min(framesAtScreenDensity + 1, ResizeRestFrames) : 0;
    screenDensity = now;
    const bool resized = density != now && (density == 0 || exact || framesAtScreenDensity == ResizeRestFrames);
    if (resized)
        density = now;
    if (resized || static_cast<float>(atlas.Texels()) > AtlasTexelLimit * std::max(density * density, 1.0f)) {
        // What was sharp a moment ago must not turn into drafts.
        exact = exact || frame > 1;
        Clear();
    }
    CollectOrders();
}

void RasterCache::WarmUp()
{
    const auto& pictures = Picture::Loaded();
    for (; warmPictures < pictures.size() && orders.size() < MostWarmUpOrders; ++warmPictures) {
        Picture& picture = *pictures[warmPictures];
        DropStaleRasters(picture);
        if (picture.rasters.empty() && Picture::IsInUse(pictures[warmPictures]))
            OrderRaster(picture, 1);
    }
    const auto& expected = AppLocal<ExpectedGlyphs>().inOrder;
    for (int i = 0; i < GlyphsWarmedPerFrame && warmGlyphs < expected.size(); ++i) {
        const auto [character, fontSize, outlineWidth] = expected[warmGlyphs++];
        GlyphOf(character, Texels(fontSize), Texels(outlineWidth));
    }
}

void RasterCache::Clear()
{
    // Never reused, not even by another cache: pictures and texts may outlive this one.
    static int lastGeneration = 0;
    generation = ++lastGeneration;
    orders.clear();
    glyphs.clear();
    atlas.Clear(density);
    warmPictures = 0;
    warmGlyphs = 0;
}

void RasterCache::Release()
{
    Clear();
    warmPictures = Picture::Loaded().size();
    warmGlyphs = AppLocal<ExpectedGlyphs>().inOrder.size();
}

const AtlasRegion& RasterCache::RegionOf(Picture& picture, float pixelsPerDesignUnit)
{
    DropStaleRasters(picture);
    const float scale = picture.IsScalable() ? std::clamp(pixelsPerDesignUnit / screenDensity, 0.05f, 16.0f) : 1;
    for (const Picture::Raster& raster : picture.rasters) {
        if (Misfit(raster.scale, scale) <= 1)
            return raster.region;
    }
    return Improve(picture, std::min(scale, std::max(ScaleForArea(picture, LargestSharpArea), 1.0f)));
}

const AtlasRegion& RasterCache::Improve(Picture& picture, float scale)
{
    if (picture.rasters.empty() && !exact) {
        // What first appears small is often about to grow.
        const float step = StepFor(std::max(scale, 1.0f));
        const float draft = picture.IsScalable() ? ScaleForArea(picture, DraftTexels) / density : step;
        AddRaster(picture, std::min(step, draft));
        if (Misfit(draft, step) > 1 && draft < step)
            OrderRaster(picture, step);
    }
    if (picture.rasters.empty() || Misfit(BestRaster(picture, scale).scale, scale) > 1) {
        if (exact)
            AddRaster(picture, StepFor(scale));
        else if (picture.wantedScale.Holds(scale, frame))
            OrderRaster(picture, StepFor(scale));
        madeDo = madeDo || !exact;
    }
    return BestRaster(picture, scale).region;
}

float RasterCache::GlyphScale(float current, float pixelsPerDesignUnit, SteadyScale& wanted)
{
    const float scale = pixelsPerDesignUnit / screenDensity;
    if (std::abs(scale - 1) < 0.06f)
        return 1;
    if (std::abs(scale / current - 1) < 0.12f)
        return current;
    if (exact || wanted.Holds(scale, frame))
        return scale;
    madeDo = true;
    return current;
}

int RasterCache::Texels(float designUnits) const
{
    return designUnits > 0 ? std::clamp(RoundToInt(designUnits * density), 1, LargestGlyph) : 0;
}

const Glyph& RasterCache::GlyphOf(char32_t character, int pixelSize, int outlinePixels)
{
    const std::uint64_t key = std::uint64_t{character} << 32 | static_cast<unsigned>(pixelSize << 16 | outlinePixels);
    if (const auto found = glyphs.find(key); found != glyphs.end())
        return found->second;

    const Fonts::GlyphImage image = Fonts::Rasterize(character, pixelSize, outlinePixels);
    const Glyph::Layer layer{atlas.Add(Atlas::Prepared(image.bitmap)), image.bounds};
    const Glyph glyph = outlinePixels > 0 ? Glyph{GlyphOf(character, pixelSize, 0).fill, layer} : Glyph{layer, {}};
    return glyphs.emplace(key, glyph).first->second;
}

void RasterCache::AddRaster(Picture& picture, float scale)
{
    picture.rasters.push_back({scale, atlas.Add(Atlas::Prepared(picture.Rasterize(scale * density)))});
}

void RasterCache::OrderRaster(Picture& picture, float scale)
{
    if (std::exchange(picture.ordered, true))
        return;
    // A picture that comes from a file lasts as long as the app, and so outlives the workers.
    const auto task = std::make_shared<std::packaged_task<Bitmap()>>([&picture, pixelsPerDesignUnit = scale * density] {
        return Atlas::Prepared(picture.Rasterize(pixelsPerDesignUnit));
    });
    orders.push_back({&picture, scale, task->get_future()});
    Workers::Run([task] { (*task)(); });
}

void RasterCache::CollectOrders()
{
    while (!orders.empty() && orders.front().pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        Order order = std::move(orders.front());
        orders.pop_front();
        order.picture->ordered = false;
        Bitmap pixels = order.pixels.get();
        order.picture->rasters.push_back({order.scale, atlas.Add(pixels)});
        // Giving megabytes back to the system takes longer than handing them to the texture, so the worker does it.
        Workers::Run([spent = std::move(pixels)] {});
    }
}

void RasterCache::DropStaleRasters(Picture& picture) const
{
    if (picture.generation != generation) {
        picture.generation = generation;
        picture.rasters.clear();
        picture.ordered = false;
    }
}

} // namespace tapgrove

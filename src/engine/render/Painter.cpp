/*
 * Each sprite call follows one path: `RegionFor` drops what cannot be seen and asks the raster
 * cache for a texture region sharp enough for the scale, then `AddQuad` turns that region and a
 * target rectangle into a quad for the device. Text takes its glyph regions from the cache through
 * `LookUpGlyphs`, but ends in `AddQuad` too. While `beingRecorded` is set, `AddQuad` also keeps a
 * copy of the quad. `DrawRecorded` first tries `Replay`; when that refuses, it wraps the drawing
 * in `BeginRecording` and `EndRecording`, which must come in that order.
 */
#include "engine/render/Painter.h"

#include "engine/render/Recording.h"
#include "engine/render/raster/RasterCache.h"
#include "engine/render/text/TextLayout.h"

#include <algorithm>
#include <array>

namespace tapgrove {
namespace {

constexpr Rect Whole{{0, 0}, {1, 1}};

/// How much a map enlarges, taken over both axes.
float MeanScale(const Affine& map, Vec2 stretch = Vec2(1))
{
    // The root of the area factor, so rotation and flips do not count. A map that scales by 2
    // across and 8 up gives sqrt(16) = 4.
    return std::sqrt(std::abs((map.xAxis.x * map.yAxis.y - map.xAxis.y * map.yAxis.x) * stretch.x * stretch.y));
}

/// The three stretches of a sliced sprite along one axis: where each begins and ends, in the sprite and as drawn.
struct Slices {
    // With borders of 20 on a sprite of 100, drawn from 0 to 300 at scale 1, `from` is {0, 0.2,
    // 0.8, 1} and `to` is {0, 20, 280, 300}. Drawn from 0 to 30, the scale drops to 30 / 40 = 0.75
    // and `to` is {0, 15, 15, 30}, which leaves an empty middle. Without borders on this axis the
    // division gives infinity, so `borderScale` stands and one stretch is enough.
    Slices(float min, float max, float startBorder, float endBorder, float spriteSize, float borderScale)
    {
        const float scale = std::min(borderScale, (max - min) / (startBorder + endBorder));
        from = {0, startBorder / spriteSize, 1 - endBorder / spriteSize, 1};
        to = {min, min + startBorder * scale, max - endBorder * scale, max};
        // Where stretching it whole moves no border by a design unit, one quad does for three, as across most bars.
        if (std::max(startBorder, endBorder) * std::abs((max - min) / spriteSize - scale) < 1) {
            // With a count of 1 only the first two entries are read, so the second must be the far
            // end.
            from[1] = 1;
            to[1] = max;
            count = 1;
        }
    }

    std::array<float, 4> from;
    std::array<float, 4> to;
    std::size_t count = 3;
};

} // namespace

// The device and the cache are kept by reference and must outlive the painter.
Painter::Painter(RenderDevice& device, RasterCache& cache, Vec2 screenSize)
    : device(device), cache(cache), screen{Vec2(0), screenSize}, square(Sprite::Square())
{}

void Painter::Draw(const Sprite& sprite, const Affine& toScreen, const Color& tint)
{
    // `RegionFor` tests this as well, but the picture is read before it is called.
    if (!sprite)
        return;
    const Rect& rect = sprite.picture->localRect;
    if (const AtlasRegion* region = RegionFor(sprite, toScreen, rect, tint, Vec2(1)))
        AddQuad(*region, Whole, toScreen, rect, tint);
}

void Painter::DrawStretched(const Sprite& sprite, const Affine& toScreen, const Rect& rect, const Color& tint)
{
    DrawPart(sprite, toScreen, rect, Whole, tint);
}

void Painter::DrawSliced(const Sprite& sprite, const Affine& toScreen, const Rect& rect, const Color& tint,
                         float borderScale)
{
    const Borders borders = sprite.GetBorders();
    if (borders == Borders())
        return DrawStretched(sprite, toScreen, rect, tint);
    // One region serves all the cells. It is made for the scale of the borders, not for that of
    // the stretched middle.
    const AtlasRegion* region = RegionFor(sprite, toScreen, rect, tint, Vec2(borderScale));
    if (!region)
        return;

    const Vec2 size = sprite.Size();
    const Slices x(rect.min.x, rect.max.x, borders.left, borders.right, size.x, borderScale);
    // Rows count upwards, so the bottom border is the start.
    const Slices y(rect.min.y, rect.max.y, borders.bottom, borders.top, size.y, borderScale);
    for (std::size_t row = 0; row < y.count; ++row) {
        for (std::size_t column = 0; column < x.count; ++column) {
            const Rect part{{x.from[column], y.from[row]}, {x.from[column + 1], y.from[row + 1]}};
            const Rect cell{{x.to[column], y.to[row]}, {x.to[column + 1], y.to[row + 1]}};
            // Borders that fill the rectangle leave the middle cells without any extent.
            if (cell.min.x < cell.max.x && cell.min.y < cell.max.y)
                AddQuad(*region, part, toScreen, cell, tint);
        }
    }
}

void Painter::DrawTiled(const Sprite& sprite, const Affine& toScreen, const Rect& rect, const Color& tint)
{
    // Visibility is decided once, for the whole rectangle and not for each tile.
    const AtlasRegion* region = RegionFor(sprite, toScreen, rect, tint, Vec2(1));
    if (!region)
        return;
    const Vec2 tile = sprite.Size();
    // May be fractional. A rectangle of 250 over a tile of 100 gives 2.5: columns 0 and 1 are
    // whole, and column 2 shows the left half of the sprite from 200 to 250.
    const Vec2 count = rect.Size() / tile;
    for (int row = 0; static_cast<float>(row) < count.y; ++row) {
        for (int column = 0; static_cast<float>(column) < count.x; ++column) {
            const Vec2 index(column, row);
            const Vec2 shown(Clamp01(count.x - index.x), Clamp01(count.y - index.y));
            AddQuad(*region, {Vec2(0), shown}, toScreen, {rect.min + index * tile, rect.min + (index + shown) * tile},
                    tint);
        }
    }
}

void Painter::DrawPart(const Sprite& sprite, const Affine& toScreen, const Rect& rect, const Rect& part,
                       const Color& tint)
{
    // The quad covers only the shown part, but the stretch passed on is that of the whole sprite.
    // The left quarter of a rectangle 400 wide is 100 wide, yet a sprite of 100 is still enlarged
    // 4 times. An empty sprite makes that stretch meaningless, which does no harm, as `RegionFor`
    // returns before using it.
    const Rect shown{rect.At(part.min), rect.At(part.max)};
    if (const AtlasRegion* region = RegionFor(sprite, toScreen, shown, tint, rect.Size() / sprite.Size()))
        AddQuad(*region, part, toScreen, shown, tint);
}

void Painter::FillRect(const Affine& toScreen, const Rect& rect, const Color& color)
{
    // The square is white, so the tint becomes the colour.
    DrawStretched(square, toScreen, rect, color);
}

void Painter::DrawText(const TextLayout& text, const Affine& toScreen, const Rect& box, const Color& tint)
{
    // Wherever it is aligned, a text that overflows stays within its own size of the box.
    const Vec2 reach = text.size + text.fontSize;
    // The outline is faded by this alpha as well, so when it is zero nothing of the text shows.
    const Color fill = text.style.color * tint;
    if (text.lines.empty() || !Shows(toScreen, {box.min - reach, box.max + reach}, fill))
        return;

    const float scale = MeanScale(toScreen);
    // Must come first: it sets the glyph key and the glyph pointers that are read below.
    LookUpGlyphs(text, scale);
    const auto pixelSize = static_cast<float>(text.glyphKey.pixelSize);
    // Upright glyphs of the right size are put texel on pixel, on a baseline between two rows, which keeps them crisp.
    const bool crisp =
        toScreen.xAxis.y == 0 && toScreen.yAxis.x == 0 && std::abs(text.fontSize * scale - pixelSize) <= 0.5f;
    // The design units that one texel covers. A font of 20 at scale 1.5 needs 30 pixels: glyphs of
    // 30 are drawn one to one, while glyphs of 28 get 20 / 28, or about 1.07 pixels for each
    // texel.
    const float texel = crisp ? 1 / scale : text.fontSize / pixelSize;

    const auto drawLayer = [&](Glyph::Layer Glyph::*which, const Color& color) {
        for (std::size_t line = 0; line < text.lines.size(); ++line) {
            Vec2 start = toScreen.Point(text.LineOrigin(line, box));
            if (crisp)
                start.y = std::round(start.y);
            // Glyph bounds are in texels, so the pen's axes are scaled. A character's `x` is in
            // design units and goes through the unscaled axes below.
            Affine pen{toScreen.xAxis * texel, toScreen.yAxis * texel};
            for (std::size_t i = text.lines[line].begin; i < text.lines[line].end; ++i) {
                const TextLayout::Character& character = text.characters[i];
                const Glyph::Layer& layer = character.glyph->*which;
                pen.origin = start + toScreen.xAxis * character.x;
                if (layer.region.texture)
                    AddQuad(layer.region, Whole, pen, layer.bounds, color);
            }
        }
    };
    // The outlines of the whole text go first, so that none covers the fill of the character
    // before it.
    if (text.glyphKey.outlinePixels > 0)
        drawLayer(&Glyph::outline, text.style.outlineColor * tint.WithAlpha(fill.a));
    drawLayer(&Glyph::fill, fill);
}

bool Painter::Replay(const Recording& recording, const Affine& toScreen, const Color& tint)
{
    // Axes and tint are baked into the quads, so a change in either needs a new recording, as does
    // a new cache generation. Only a shift can be made up for: recorded at y = 10.4 and wanted at
    // 15.1, the quads move up by round(4.7) = 5 pixels.
    const Affine& recorded = recording.toScreen;
    if (recording.generation != cache.Generation() || recording.tint != tint || recorded.xAxis != toScreen.xAxis ||
        recorded.yAxis != toScreen.yAxis)
        return false;
    // By whole rows, so that text stays crisp.
    const Vec2 move(toScreen.origin.x - recorded.origin.x, std::round(toScreen.origin.y - recorded.origin.y));
    device.Draw(recording.quads, move);
    return true;
}

void Painter::BeginRecording(Recording& recording, const Affine& toScreen, const Color& tint)
{
    // The generation stays 0 until `EndRecording` sets it, so a recording cut short is not taken
    // for a finished one.
    recording.Discard();
    recording.quads.clear();
    recording.toScreen = toScreen;
    recording.tint = tint;
    beingRecorded = &recording;
    // The answer is dropped on purpose: `EndRecording` asks again, and what came before this
    // recording must not count there.
    cache.TakeMadeDo();
}

void Painter::EndRecording()
{
    // If the cache had to make do, the generation stays 0, and the next `DrawRecorded` draws and
    // records afresh.
    if (!cache.TakeMadeDo())
        beingRecorded->generation = cache.Generation();
    beingRecorded = nullptr;
}

void Painter::LookUpGlyphs(const TextLayout& text, float scale)
{
    // The previous scale is handed in and the result stored in the text, so the cache's choice can
    // depend on what the text already uses.
    text.glyphScale = cache.GlyphScale(text.glyphScale, scale, text.wantedScale);
    const TextLayout::GlyphKey key{cache.Generation(), cache.Texels(text.fontSize * text.glyphScale),
                                   cache.Texels(text.OutlineWidth() * text.glyphScale)};
    // The generation is part of the key, so pointers from an earlier one are looked up again even
    // when the sizes are the same.
    if (key == text.glyphKey)
        return;
    text.glyphKey = key;
    // All white space shares the glyph of the plain space.
    for (const TextLayout::Character& character : text.characters)
        character.glyph = &cache.GlyphOf(character.IsSpace() ? U' ' : character.code, key.pixelSize, key.outlinePixels);
}

bool Painter::Shows(const Affine& toScreen, const Rect& rect, const Color& tint) const
{
    const Vec2 half = rect.Size() * 0.5f;
    const Vec2 center = toScreen.Point(rect.Center());
    // Half the size of the upright box round the mapped rectangle. A square with half sides of 10,
    // turned by 45 degrees, gives about 7.1 + 7.1 = 14.1 both ways. The test for more than zero
    // also rejects empty or inverted rectangles and maps that flatten them.
    const Vec2 extent(std::abs(toScreen.xAxis.x) * half.x + std::abs(toScreen.yAxis.x) * half.y,
                      std::abs(toScreen.xAxis.y) * half.x + std::abs(toScreen.yAxis.y) * half.y);
    // What is recorded off the screen may be replayed on it.
    return tint.a > 0 && std::min({half.x, half.y, extent.x, extent.y}) > 0 &&
           (beingRecorded || screen.Overlaps({center - extent, center + extent}));
}

const AtlasRegion* Painter::RegionFor(const Sprite& sprite, const Affine& toScreen, const Rect& rect, const Color& tint,
                                      Vec2 stretch)
{
    // Tested before the cache is asked, so that nothing is rasterised for a sprite that will not
    // show. Callers take null as nothing to draw.
    if (!sprite || !Shows(toScreen, rect, tint))
        return nullptr;
    const AtlasRegion& region = cache.RegionOf(*sprite.picture, MeanScale(toScreen, stretch));
    return region.texture ? &region : nullptr;
}

void Painter::AddQuad(const AtlasRegion& region, const Rect& part, const Affine& toScreen, const Rect& rect,
                      const Color& tint)
{
    const Rect uv{region.bottomLeft, region.topRight};
    const Vec2 size = rect.Size();
    // The axes are scaled to the rectangle, so the unit square maps onto it: an x axis of (2, 0)
    // and a width of 50 give (100, 0). `part` picks the matching piece of the region.
    const Quad quad{region.texture,
                    {toScreen.xAxis * size.x, toScreen.yAxis * size.y, toScreen.Point(rect.min)},
                    uv.At(part.min),
                    uv.At(part.max),
                    ColorBytes(tint)};
    device.Draw({&quad, 1}, Vec2(0));
    if (beingRecorded)
        beingRecorded->quads.push_back(quad);
}

} // namespace tapgrove

/*
 * Packs bitmaps into large textures so that many pictures can share one. `Prepared` adds a border
 * to a bitmap and `Add` expects the result: it writes it to a shelf, a horizontal strip of a page
 * filled from left to right, or to a texture of its own when it is large. `Clear` drops all
 * textures at once, and the regions given out before point to nothing after it.
 */
#include "engine/render/raster/Atlas.h"

#include <algorithm>

namespace tapgrove {
namespace {

constexpr float SmallestPage = 2560;
constexpr float LargestPage = 4096;

/// Repeats the edge pixels once all round, so that filtering never reaches a neighbour in the atlas.
Bitmap Padded(const Bitmap& source)
{
    Bitmap padded = Bitmap::Blank(source.width + 2, source.height + 2);
    const int rowBytes = source.width * 4;
    auto to = padded.pixels.begin();
    // Rows -1 and `height` are clamped to the first and last row, which doubles them.
    for (int y = -1; y <= source.height; ++y) {
        const auto row = source.pixels.begin() + std::ptrdiff_t{std::clamp(y, 0, source.height - 1)} * rowBytes;
        to = std::copy_n(row, 4, to);
        to = std::copy_n(row, rowBytes, to);
        to = std::copy_n(row + rowBytes - 4, 4, to);
    }
    return padded;
}

/// Filtering mixes in the colour of clear pixels too. Those beside a visible one take its colour, or edges go dark.
void SpreadColors(Bitmap& padded)
{
    // Works in place in one pass. Alpha stays 0 in the pixels that are coloured, so they do not
    // pass the colour on. The outermost pixels are skipped as sources, which keeps all eight
    // neighbours inside the bitmap.
    const std::ptrdiff_t row = std::ptrdiff_t{padded.width} * 4;
    const std::ptrdiff_t neighbours[] = {-4, 4, -row, row, -row - 4, -row + 4, row - 4, row + 4};
    for (int y = 1; y < padded.height - 1; ++y) {
        std::uint8_t* pixel = &padded.pixels[y * row + 4];
        for (int x = 1; x < padded.width - 1; ++x, pixel += 4) {
            if (pixel[3] == 0)
                continue;
            for (const std::ptrdiff_t offset : neighbours) {
                if (pixel[offset + 3] == 0)
                    std::copy_n(pixel, 3, pixel + offset);
            }
        }
    }
}

} // namespace

Bitmap Atlas::Prepared(const Bitmap& bitmap)
{
    if (bitmap.pixels.empty())
        return {};
    Bitmap padded = Padded(bitmap);
    SpreadColors(padded);
    return padded;
}

AtlasRegion Atlas::Add(const Bitmap& padded)
{
    if (padded.pixels.empty())
        return {};
    // The region leaves out the border, and its bottom has the larger y, as rows run downwards. A
    // padded bitmap of 34 by 18 at (0, 0) gives (1, 17) for the bottom left and (33, 1) for the
    // top right, before the division.
    const auto place = [&](Texture* texture, int x, int y, Vec2 textureSize) {
        texture->Write(x, y, padded);
        return AtlasRegion{texture, Vec2(x + 1, y + padded.height - 1) / textureSize,
                           Vec2(x + padded.width - 1, y + 1) / textureSize};
    };
    // A backdrop would waste most of its shelf.
    if (padded.width > pageSize / 2 || padded.height > pageSize / 6)
        return place(NewTexture(padded.width, padded.height), 0, 0, Vec2(padded.width, padded.height));

    Shelf& shelf = ShelfFor(padded.width, padded.height);
    shelf.used += padded.width;
    return place(shelf.page, shelf.used - padded.width, shelf.top, Vec2(pageSize));
}

void Atlas::Clear(float density)
{
    // A density of 1.5 gives 3840; 2 would give 5120 and is held at 4096.
    pageSize = RoundToInt(std::clamp(SmallestPage * density, SmallestPage, LargestPage));
    smallShelves.clear();
    largeShelves.clear();
    textures.clear();
    texels = 0;
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height)
{
    // Small and large pictures have separate shelves, and so separate pages. On a page of 2560 the
    // limit is 196.
    std::vector<Shelf>& shelves = std::max(width, height) <= pageSize / 13 ? smallShelves : largeShelves;
    const int roundedHeight = (height + 7) / 8 * 8;
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves) {
        const bool fits = shelf.height >= height && shelf.used + width <= pageSize;
        // Takes the lowest shelf that fits, but none that wastes too much: a height of 30 rounds
        // up to 32 and accepts shelves up to 48.
        if (fits && shelf.height <= roundedHeight * 3 / 2 && (!best || shelf.height < best->height))
            best = &shelf;
    }
    if (best)
        return *best;

    // Without a shelf yet, this starts at the page's end, so that the test below fails and a first
    // page is made.
    const int top = shelves.empty() ? pageSize : shelves.back().top + shelves.back().height;
    if (top + roundedHeight <= pageSize)
        shelves.push_back({shelves.back().page, top, roundedHeight, 0});
    else
        shelves.push_back({NewTexture(pageSize, pageSize), 0, roundedHeight, 0});
    // Valid until the next shelf is added, which may move the vector.
    return shelves.back();
}

Texture* Atlas::NewTexture(int width, int height)
{
    texels += std::int64_t{width} * height;
    return textures.emplace_back(device.CreateTexture(width, height)).get();
}

} // namespace tapgrove

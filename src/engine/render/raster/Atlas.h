#pragma once

#include "engine/render/raster/RenderDevice.h"

#include <vector>

namespace tapgrove {

/// Where a bitmap lies in the atlas, until that is cleared. Without a texture there is nothing to draw.
struct AtlasRegion {
    Texture* texture = nullptr;
    Vec2 bottomLeft{0};
    Vec2 topRight{0};
};

/// Packs bitmaps into a few large textures, so that most of a frame is one batch. The small ones, which crowds are made
/// of, have pages to themselves: were they spread over two, every human would break the batch several times.
class Atlas {
public:
    explicit Atlas(RenderDevice& device) : device(device) {}

    /// Gives a bitmap the margin that filtering needs. Any thread may call it.
    static Bitmap Prepared(const Bitmap& bitmap);
    /// Takes what `Prepared` gave.
    AtlasRegion Add(const Bitmap& padded);
    /// Pages grow with the pixels to a design unit, so that they hold the same pictures on any screen.
    void Clear(float density);
    /// The size of all its textures.
    std::int64_t Texels() const { return texels; }

private:
    /// A strip across a page, filled from the left.
    struct Shelf {
        Texture* page;
        int top;
        int height;
        int used;
    };

    Shelf& ShelfFor(int width, int height);
    Texture* NewTexture(int width, int height);

    RenderDevice& device;
    std::vector<std::unique_ptr<Texture>> textures;
    std::vector<Shelf> smallShelves;
    std::vector<Shelf> largeShelves;
    int pageSize = 0;
    std::int64_t texels = 0;
};

} // namespace tapgrove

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

/// Packs bitmaps into a few large textures, so that most of a frame is one batch.
class Atlas {
public:
    explicit Atlas(RenderDevice& device) : device(device) {}

    AtlasRegion Add(const Bitmap& bitmap);
    void Clear();
    /// The size of all its textures.
    std::int64_t Texels() const { return texels; }

private:
    static constexpr int PageSize = 2048;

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
    std::vector<Shelf> shelves;
    std::int64_t texels = 0;
};

} // namespace tapgrove

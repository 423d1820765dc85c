#pragma once

#include "engine/platform/Bitmap.h"

/// Fitting pictures into a box. A box limits only when both of its sides are above 0.
namespace tapgrove::Pellux::SdkImageUtils {

struct Size {
    int width;
    int height;

    bool operator==(const Size&) const = default;
};

/// Shrinks a texture that does not fit the box, keeping its shape; then as `ResizeTexture`.
Bitmap ResizeTextureMaxSize(Bitmap texture, int maxWidth, int maxHeight, bool isDivisibleBy4);
/// With `isDivisibleBy4` each side is first raised to a multiple of 4. A texture of that size comes back untouched.
Bitmap ResizeTexture(Bitmap texture, int width, int height, bool isDivisibleBy4);

int GetDivisibleBy4(int size);
/// `width` by `height`, shrunk to fit the box. A side of 0 or less is the source's.
Size GetNewSize(Size source, int width, int height, int maxWidth, int maxHeight);

} // namespace tapgrove::Pellux::SdkImageUtils

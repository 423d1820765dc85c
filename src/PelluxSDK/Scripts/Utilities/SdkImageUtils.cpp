/*
 * Works out a target size and resizes a bitmap to it. The box step only computes a size; the
 * resize step rounds it if asked and does the pixel work.
 */
#include "PelluxSDK/Scripts/Utilities/SdkImageUtils.h"

#include "engine/core/Math.h"

#include <algorithm>

namespace tapgrove::Pellux::SdkImageUtils {

Bitmap ResizeTextureMaxSize(Bitmap texture, int maxWidth, int maxHeight, bool isDivisibleBy4)
{
    // The zeros stand for the texture's own sides.
    const Size size = GetNewSize({texture.width, texture.height}, 0, 0, maxWidth, maxHeight);
    return ResizeTexture(std::move(texture), size.width, size.height, isDivisibleBy4);
}

Bitmap ResizeTexture(Bitmap texture, int width, int height, bool isDivisibleBy4)
{
    if (isDivisibleBy4) {
        width = GetDivisibleBy4(width);
        height = GetDivisibleBy4(height);
    }
    // Compared after the rounding, so an 8 by 8 texture asked for as 7 by 7 can come back as it
    // is.
    if (width == texture.width && height == texture.height)
        return texture;
    return texture.Resized(width, height);
}

int GetDivisibleBy4(int size)
{
    // 5 gives 8 / 4 * 4 = 8, and 4 stays 4.
    return (size + 3) / 4 * 4;
}

Size GetNewSize(Size source, int width, int height, int maxWidth, int maxHeight)
{
    const Size size{width > 0 ? width : source.width, height > 0 ? height : source.height};
    if (maxWidth <= 0 || maxHeight <= 0 || (size.width <= maxWidth && size.height <= maxHeight))
        return size;

    const Vec2 sides(size.width, size.height);
    // A 200 by 100 source in a 50 by 50 box has scales 0.25 and 0.5; the smaller gives 50 by 25.
    const Vec2 scales = Vec2(maxWidth, maxHeight) / sides;
    const Vec2 fitted = sides * std::min(scales.x, scales.y);
    // A very thin picture keeps a row of pixels.
    return {std::max(RoundToInt(fitted.x), 1), std::max(RoundToInt(fitted.y), 1)};
}

} // namespace tapgrove::Pellux::SdkImageUtils

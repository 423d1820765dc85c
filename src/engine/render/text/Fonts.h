#pragma once

#include "engine/core/Math.h"
#include "engine/platform/Bitmap.h"

/// The game's typeface: Quicksand Bold, and WenQuanYi Micro Hei for each character that it lacks. A font file is
/// opened when a character first needs it.
namespace tapgrove::Fonts {

/// A white shape with a clear pixel all round it. A space has no pixels.
struct GlyphImage {
    Bitmap bitmap;
    /// In pixels from the pen's place on the baseline, y up.
    Rect bounds;
};

bool Has(char32_t character);
/// Both in font sizes, and the same for every size.
float Advance(char32_t character);
float Kerning(char32_t first, char32_t second);

/// With `outlinePixels` above 0, gives the outline alone.
GlyphImage Rasterize(char32_t character, int pixelSize, int outlinePixels);

} // namespace tapgrove::Fonts

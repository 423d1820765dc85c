#pragma once

#include "engine/platform/Bitmap.h"

struct SDL_Surface;

namespace tapgrove {

/// The pixels of a surface, which is then freed. Null gives no pixels.
Bitmap TakePixels(SDL_Surface* surface);

} // namespace tapgrove

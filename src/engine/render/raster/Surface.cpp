/*
 * Copies an SDL surface into a `Bitmap` as RGBA bytes and frees the surface; null gives an empty
 * bitmap.
 */
#include "engine/render/raster/Surface.h"

#include <SDL.h>

namespace tapgrove {

Bitmap TakePixels(SDL_Surface* surface)
{
    if (!surface)
        return {};
    Bitmap bitmap = Bitmap::Blank(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * 4);
    SDL_FreeSurface(surface);
    return bitmap;
}

} // namespace tapgrove

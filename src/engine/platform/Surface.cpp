/*
 * Copies an SDL surface into a tightly packed RGBA bitmap, converting it first where needed.
 */
#include "engine/platform/Surface.h"

#include <SDL.h>

namespace tapgrove {

Bitmap TakePixels(SDL_Surface* surface)
{
    SDL_Surface* rgba = surface;
    // Converting turns a colour key into alpha, so a keyed surface is converted even if its format
    // already fits.
    if (surface && (surface->format->format != SDL_PIXELFORMAT_RGBA32 || SDL_HasColorKey(surface))) {
        rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
    }
    if (!rgba)
        return {};
    Bitmap bitmap = Bitmap::Blank(rgba->w, rgba->h);
    // The source rows may be padded to `pitch`; the bitmap's rows are exactly four bytes a pixel.
    SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_RGBA32,
                      bitmap.pixels.data(), bitmap.width * 4);
    SDL_FreeSurface(rgba);
    return bitmap;
}

} // namespace tapgrove

/*
 * Decodes, encodes and resizes pictures held as rows of four-byte RGBA pixels, using SDL and
 * SDL_image for the file formats. Decode reads the size from the header first, and only a picture
 * within the caller's limit reaches a decoder. Both encoders share Encode, which collects the
 * output in a string. Resized runs one row-scaling pass twice, each pass swapping the axes.
 */
#include "engine/platform/Bitmap.h"

#include "engine/platform/Surface.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>

namespace tapgrove {
namespace {

constexpr int Channels = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

/// 0 past the end.
std::uint64_t BigEndian(std::string_view bytes, std::size_t at, std::size_t length)
{
    std::uint64_t value = 0;
    // A field that does not fit entirely gives 0 rather than a partial number. Bytes 01 02 give
    // 258.
    for (std::size_t i = 0; i < length && at + length <= bytes.size(); ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

/// The pixels that a file's header promises; 0 without a header.
std::uint64_t PngPixels(std::string_view bytes)
{
    // The length is spelled out because the text contains zero bytes. Width and height follow at
    // 16 and 20, and the product of two 32-bit numbers fits in 64 bits.
    constexpr std::string_view Header("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    return bytes.starts_with(Header) ? BigEndian(bytes, 16, 4) * BigEndian(bytes, 20, 4) : 0;
}

std::uint64_t JpgPixels(std::string_view bytes)
{
    // Walks from marker to marker until one carries the picture's size. Each turn moves at least
    // one byte ahead, and reads past the end give 0, so the loop ends on cut-off files too.
    for (std::size_t at = 2; bytes.starts_with("\xff\xd8") && BigEndian(bytes, at, 1) == 0xff;) {
        const std::uint64_t marker = BigEndian(bytes, at + 1, 1);
        const bool isTable = marker == 0xc4 || marker == 0xcc;
        if (marker >= 0xc0 && marker <= 0xcf && !isTable)
            return BigEndian(bytes, at + 5, 2) * BigEndian(bytes, at + 7, 2);
        // A marker without a length could lead this walk and the decoder's to different headers.
        if (marker < 0xc0 || (marker >= 0xd0 && marker <= 0xda))
            break;
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // leads to 20. A second 0xff is padding, so the walk moves on by one byte.
        at += marker == 0xff ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return 0;
}

std::string Encode(const Bitmap& bitmap, const std::function<int(SDL_Surface*, SDL_RWops*)>& save)
{
    // The surface borrows the pixels without copying them, so the bitmap must outlive it.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()),
                                                             bitmap.width, bitmap.height, 32, bitmap.width * Channels,
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string file;
    // A stream on the stack with only seek and write filled in. The savers are passed 0 so that
    // they do not try to close it.
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &file;
    stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    if (!surface || bitmap.pixels.empty() || save(surface.get(), &stream) != 0)
        throw std::runtime_error(std::string("Cannot encode the picture: ") + SDL_GetError());
    return file;
}

/// Scales the rows to a new length with a tent filter and swaps the axes, so that two passes scale both.
Bitmap ScaleRowsAndTranspose(const Bitmap& source, int length)
{
    Bitmap result = Bitmap::Blank(source.height, length);
    // Source pixels per result pixel. Shrinking widens the filter to cover them all; enlarging
    // keeps a radius of 1, which blends neighbouring pixels.
    const double step = static_cast<double>(source.width) / length;
    const double radius = std::max(1.0, step);
    for (int to = 0; to < length; ++to) {
        // Pixel centres are matched: from 4 pixels to 2, result 0 is centred on 0.5 with radius 2,
        // so sources 0, 1 and 2 weigh 0.75, 0.75 and 0.25.
        const double center = (to + 0.5) * step - 0.5;
        const int first = std::max(0, static_cast<int>(std::ceil(center - radius)));
        const int last = std::min(source.width - 1, static_cast<int>(center + radius));
        for (int row = 0; row < source.height; ++row) {
            // Colours count by their alpha, so that those of unseen pixels do not bleed.
            std::array<double, 3> color{};
            double alpha = 0;
            double total = 0;
            for (int from = first; from <= last; ++from) {
                const std::uint8_t* in =
                    &source.pixels[(static_cast<std::size_t>(row) * source.width + from) * Channels];
                const double weight = 1 - std::abs(from - center) / radius;
                for (std::size_t channel = 0; channel < color.size(); ++channel)
                    color[channel] += in[channel] * weight * in[3];
                alpha += weight * in[3];
                total += weight;
            }
            std::uint8_t* out = &result.pixels[(static_cast<std::size_t>(to) * result.width + row) * Channels];
            // Without any alpha there is no colour to divide out, and the pixel keeps the zeros
            // from Blank.
            for (std::size_t channel = 0; channel < color.size() && alpha > 0; ++channel)
                out[channel] = static_cast<std::uint8_t>(std::lround(color[channel] / alpha));
            // Dividing by the weights actually used keeps the borders, where the filter is cut
            // off, from fading.
            out[3] = static_cast<std::uint8_t>(std::lround(alpha / total));
        }
    }
    return result;
}

} // namespace

Bitmap Bitmap::Blank(int width, int height)
{
    // Widening before the multiplication keeps large sizes from overflowing an int. The zeros make
    // each pixel transparent black.
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * Channels)};
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes, std::int64_t maxPixels)
{
    const bool isPng = PngPixels(bytes) > 0;
    const std::uint64_t promised = isPng ? PngPixels(bytes) : JpgPixels(bytes);
    // An unknown format or a zero side promises 0 pixels. 5000 by 5000 against a limit of
    // 16,000,000 is refused before anything is decoded. The byte count must fit the int that SDL
    // takes.
    if (promised == 0 || promised > static_cast<std::uint64_t>(maxPixels) || bytes.size() > SDL_MAX_SINT32)
        return std::nullopt;

    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    Bitmap bitmap = TakePixels(isPng ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
    if (bitmap.pixels.empty())
        return std::nullopt;
    return bitmap;
}

std::string Bitmap::EncodePng() const
{
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::string Bitmap::EncodeJpg(int quality) const
{
    return Encode(*this,
                  [=](SDL_Surface* surface, SDL_RWops* out) { return IMG_SaveJPG_RW(surface, out, 0, quality); });
}

Bitmap Bitmap::Resized(int newWidth, int newHeight) const
{
    newWidth = std::max(1, newWidth);
    newHeight = std::max(1, newHeight);
    if (pixels.empty())
        return Blank(newWidth, newHeight);
    // From 640 by 480 to 320 by 100, the first pass gives 480 by 320 and the second 320 by 100,
    // upright again.
    return ScaleRowsAndTranspose(ScaleRowsAndTranspose(*this, newWidth), newHeight);
}

} // namespace tapgrove

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tapgrove {

/// A picture in memory.
struct Bitmap {
    static constexpr std::int64_t DefaultPixelLimit = std::int64_t{4096} * 4096;

    /// A transparent one.
    static Bitmap Blank(int width, int height);

    /// Empty when the bytes are not a PNG or JPG file, or when its header promises more than `maxPixels`.
    static std::optional<Bitmap> Decode(std::string_view bytes, std::int64_t maxPixels = DefaultPixelLimit);

    /// The bytes of a file. Both throw `std::runtime_error` on failure.
    std::string EncodePng() const;
    std::string EncodeJpg(int quality = 75) const;

    /// Stretched and filtered to a new size, each side at least 1.
    Bitmap Resized(int newWidth, int newHeight) const;

    bool operator==(const Bitmap&) const = default;

    int width = 0;
    int height = 0;
    /// Red, green, blue and straight alpha, a byte each, row by row from the top.
    std::vector<std::uint8_t> pixels;
};

} // namespace tapgrove

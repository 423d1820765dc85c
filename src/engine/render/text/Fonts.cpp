#include "engine/render/text/Fonts.h"

#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Surface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace tapgrove::Fonts {
namespace {

/// Metrics come in whole pixels, so they are taken at a size where that is fine enough.
constexpr int MeasuringSize = 1000;
/// Round a glyph's ink: a pixel to thicken into, and one that stays clear.
constexpr int Margin = 2;
/// The Chinese font has no bold weight, and looks frail beside Quicksand Bold without this much more, in font sizes.
constexpr float ChineseExtraWeight = 0.014f;

class Face {
public:
    explicit Face(const char* path) : path(path) { TTF_Init(); }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    ~Face()
    {
        if (font)
            TTF_CloseFont(font);
        TTF_Quit();
    }

    bool Has(char32_t character) { return Open() && TTF_GlyphIsProvided32(font, character) != 0; }

    /// The font at a size; null when its file cannot be used.
    TTF_Font* At(int pixelSize)
    {
        if (Open() && std::exchange(size, pixelSize) != pixelSize)
            TTF_SetFontSize(font, pixelSize);
        return font;
    }

private:
    bool Open()
    {
        if (std::exchange(tried, true))
            return font != nullptr;
        try {
            // Left to open the file itself, SDL makes several system calls for every glyph.
            file = Files::Map(path);
            font = TTF_OpenFontRW(SDL_RWFromConstMem(file.start.get(), static_cast<int>(file.size)), SDL_TRUE, size);
            if (!font)
                throw FileError(TTF_GetError());
            TTF_SetFontHinting(font, TTF_HINTING_NONE);
        } catch (const FileError& error) {
            Log::Error("The font {} cannot be opened: {}", path, error.what());
        }
        return font != nullptr;
    }

    const char* path;
    Files::Mapping file;
    TTF_Font* font = nullptr;
    int size = MeasuringSize;
    bool tried = false;
};

struct Metrics {
    Face* face;
    float advance;
};

struct Typeface {
    Face latin{TAPGROVE_LATIN_FONT};
    Face chinese{TAPGROVE_CHINESE_FONT};
    std::unordered_map<char32_t, Metrics> metrics;
    std::unordered_map<char32_t, float> kerningByPair;
};

const Metrics& MetricsOf(char32_t character)
{
    Typeface& typeface = AppLocal<Typeface>();
    const auto [entry, isNew] = typeface.metrics.try_emplace(character);
    if (isNew) {
        Face& face =
            typeface.latin.Has(character) || !typeface.chinese.Has(character) ? typeface.latin : typeface.chinese;
        int advance = 0;
        if (TTF_Font* font = face.At(MeasuringSize))
            TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = {&face, static_cast<float>(advance) / MeasuringSize};
    }
    return entry->second;
}

/// In font sizes. The bars keep ink that overhangs the ends from counting.
float ShapedWidth(TTF_Font* font, const std::string& text)
{
    int width = 0;
    TTF_SizeUTF8(font, ("|" + text + "|").c_str(), &width, nullptr);
    return static_cast<float>(width) / MeasuringSize - 2 * Advance('|');
}

/// Thickens every stroke by up to a pixel on each side.
void Embolden(Bitmap& ink, float pixels)
{
    const std::vector<std::uint8_t> thin = ink.pixels;
    const std::size_t row = static_cast<std::size_t>(ink.width) * 4;
    for (std::size_t i = row + 3; i + row < thin.size(); i += 4) {
        const std::uint8_t nearby = std::max({thin[i], thin[i - 4], thin[i + 4], thin[i - row], thin[i + row]});
        ink.pixels[i] = static_cast<std::uint8_t>(Lerp<float>(thin[i], nearby, Clamp01(pixels)));
    }
}

/// Cuts a line of text down to its ink. `pen` counts from the line's top left, y down.
GlyphImage Cropped(const Bitmap& line, Vec2 pen)
{
    const auto alphaAt = [&](int x, int y) {
        return line.pixels[(static_cast<std::size_t>(y) * line.width + x) * 4 + 3];
    };
    int left = line.width;
    int top = line.height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < line.height; ++y) {
        for (int x = 0; x < line.width; ++x) {
            if (alphaAt(x, y) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    if (right < left)
        return {};

    Bitmap ink = Bitmap::Blank(right - left + 1 + 2 * Margin, bottom - top + 1 + 2 * Margin);
    std::fill(ink.pixels.begin(), ink.pixels.end(), 255);
    std::size_t alpha = 3;
    for (int y = top - Margin; y <= bottom + Margin; ++y) {
        for (int x = left - Margin; x <= right + Margin; ++x, alpha += 4)
            ink.pixels[alpha] = x >= left && x <= right && y >= top && y <= bottom ? alphaAt(x, y) : 0;
    }
    const Vec2 bottomLeft(static_cast<float>(left - Margin) - pen.x, pen.y - static_cast<float>(bottom + 1 + Margin));
    const Rect bounds{bottomLeft, bottomLeft + Vec2(ink.width, ink.height)};
    return {std::move(ink), bounds};
}

} // namespace

bool Has(char32_t character)
{
    return MetricsOf(character).face->Has(character);
}

float Advance(char32_t character)
{
    return MetricsOf(character).advance;
}

float Kerning(char32_t first, char32_t second)
{
    const auto isPrintableAscii = [](char32_t character) { return character > ' ' && character <= '~'; };
    if (!isPrintableAscii(first) || !isPrintableAscii(second))
        return 0;
    Typeface& typeface = AppLocal<Typeface>();
    const auto [entry, isNew] = typeface.kerningByPair.try_emplace(first << 8 | second);
    if (TTF_Font* font = isNew ? typeface.latin.At(MeasuringSize) : nullptr) {
        // Quicksand keeps its kerning in a table that only the shaping of a whole text reads.
        const std::string pair{static_cast<char>(first), static_cast<char>(second)};
        entry->second = ShapedWidth(font, pair) - Advance(first) - Advance(second);
    }
    return entry->second;
}

GlyphImage Rasterize(char32_t character, int pixelSize, int outlinePixels)
{
    Face& face = *MetricsOf(character).face;
    TTF_Font* font = face.At(pixelSize);
    if (!font)
        return {};
    int minX = 0;
    int maxY = 0;
    TTF_GlyphMetrics32(font, character, &minX, nullptr, nullptr, &maxY, nullptr);
    const Vec2 pen(std::max(-minX, 0) + outlinePixels, std::max(TTF_FontAscent(font), maxY) + outlinePixels);

    TTF_SetFontOutline(font, outlinePixels);
    const Bitmap line = TakePixels(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    TTF_SetFontOutline(font, 0);
    GlyphImage image = Cropped(line, pen);
    if (&face == &AppLocal<Typeface>().chinese)
        Embolden(image.bitmap, ChineseExtraWeight * static_cast<float>(pixelSize));
    return image;
}

} // namespace tapgrove::Fonts

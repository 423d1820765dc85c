#include "engine/render/text/Fonts.h"

#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"
#include "engine/platform/Surface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace tapgrove::Fonts {
namespace {

/// Metrics come in whole pixels, so they are taken at a size where that is fine enough.
constexpr int MeasuringSize = 1000;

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
        if (!std::exchange(tried, true)) {
            font = TTF_OpenFont(path, size);
            if (font)
                TTF_SetFontHinting(font, TTF_HINTING_NONE);
            else
                Log::Error("The font {} cannot be opened: {}", path, TTF_GetError());
        }
        return font != nullptr;
    }

    const char* path;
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
        Face& face = typeface.latin.Has(character) || !typeface.chinese.Has(character) ? typeface.latin : typeface.chinese;
        int advance = 0;
        if (TTF_Font* font = face.At(MeasuringSize))
            TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = {&face, static_cast<float>(advance) / MeasuringSize};
    }
    return entry->second;
}

int PairWidth(TTF_Font* font, char first, char second, bool kerned)
{
    const char pair[] = {first, second, '\0'};
    int width = 0;
    TTF_SetFontKerning(font, kerned);
    TTF_SizeUTF8(font, pair, &width, nullptr);
    return width;
}

/// Cuts a line of text down to its ink. `pen` counts from the line's top left, y down.
GlyphImage Cropped(const Bitmap& line, Vec2 pen)
{
    const auto alphaAt = [&](int x, int y) { return line.pixels[(static_cast<std::size_t>(y) * line.width + x) * 4 + 3]; };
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

    Bitmap ink = Bitmap::Blank(right - left + 3, bottom - top + 3);
    for (int y = top; y <= bottom; ++y) {
        std::uint8_t* pixel = &ink.pixels[(static_cast<std::size_t>(y - top + 1) * ink.width + 1) * 4];
        for (int x = left; x <= right; ++x, pixel += 4) {
            std::fill_n(pixel, 3, 255);
            pixel[3] = alphaAt(x, y);
        }
    }
    const Vec2 bottomLeft(static_cast<float>(left - 1) - pen.x, pen.y - static_cast<float>(bottom + 2));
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
        const auto width = [&](bool kerned) {
            return PairWidth(font, static_cast<char>(first), static_cast<char>(second), kerned);
        };
        entry->second = static_cast<float>(width(true) - width(false)) / MeasuringSize;
    }
    return entry->second;
}

GlyphImage Rasterize(char32_t character, int pixelSize, int outlinePixels)
{
    TTF_Font* font = MetricsOf(character).face->At(pixelSize);
    if (!font)
        return {};
    int minX = 0;
    int maxY = 0;
    TTF_GlyphMetrics32(font, character, &minX, nullptr, nullptr, &maxY, nullptr);
    const Vec2 pen(std::max(-minX, 0) + outlinePixels, std::max(TTF_FontAscent(font), maxY) + outlinePixels);

    TTF_SetFontOutline(font, outlinePixels);
    const Bitmap line = TakePixels(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    TTF_SetFontOutline(font, 0);
    return Cropped(line, pen);
}

} // namespace tapgrove::Fonts

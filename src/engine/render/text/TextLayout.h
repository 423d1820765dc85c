#pragma once

#include "engine/core/Math.h"
#include "engine/render/raster/SteadyScale.h"
#include "engine/render/text/TextStyle.h"

#include <string>
#include <string_view>
#include <vector>

namespace tapgrove {

struct Glyph;

/// A UTF-8 text, broken into lines for a box; `Painter::DrawText` draws it. Layout needs no display and is the same
/// at every window size. Keep one for each text that is shown, as it also remembers its glyphs.
class TextLayout {
public:
    /// Does nothing when nothing has changed, and little when only colours have. A side of the box that is 0 or less
    /// sets no limit.
    void Set(std::string_view text, const TextStyle& style, Vec2 boxSize = Vec2(0));

    /// The room that a text takes at the style's full size, wrapped to `width` if that is above 0.
    static Vec2 Measure(std::string_view text, const TextStyle& style, float width = 0);
    /// Whether one of the fonts has the character.
    static bool HasGlyph(char32_t character);
    /// Has the glyphs of this text made over the next frames, so that showing it later costs little.
    void Prewarm() const;

    const std::string& Text() const { return text; }
    /// The widest line by the height of all lines.
    Vec2 Size() const { return size; }
    /// After shrinking.
    float FontSize() const { return fontSize; }
    /// It does not fit its box even at its smallest size.
    bool Overflows() const;
    /// The text of each line, without the spaces at its end.
    std::vector<std::string> Lines() const;

private:
    friend class Painter;

    struct Character {
        bool IsSpace() const { return code <= U' ' || code == U'\u3000'; }

        char32_t code;
        /// In font sizes, like `kerning`, which applies after the character before it.
        float advance;
        float kerning;
        /// Where its bytes start in the text.
        std::size_t offset;
        /// From the start of its line, in design units.
        float x = 0;
        mutable const Glyph* glyph = nullptr;
    };

    struct Line {
        std::size_t begin;
        std::size_t end;
        float width;
    };

    /// What the characters' glyphs were looked up for.
    struct GlyphKey {
        int atlasGeneration = 0;
        int pixelSize = 0;
        int outlinePixels = 0;

        bool operator==(const GlyphKey&) const = default;
    };

    void Decode();
    void Fit();
    /// False when a word had to be cut.
    bool BreakLines();
    bool MayBreakBefore(std::size_t index) const;
    void AddLine(std::size_t begin, std::size_t end);
    /// Where the first character of a line stands on its baseline.
    Vec2 LineOrigin(std::size_t line, const Rect& box) const;
    float OutlineWidth() const { return style.outlineWidth * fontSize / style.fontSize; }

    std::string text;
    TextStyle style;
    Vec2 boxSize{0};

    std::vector<Character> characters;
    std::vector<Line> lines;
    Vec2 size{0};
    float fontSize = TextStyle().fontSize;

    mutable GlyphKey glyphKey;
    /// The scale that its glyphs are made for; 1 is the natural size.
    mutable float glyphScale = 1;
    mutable SteadyScale wantedScale;
};

} // namespace tapgrove

/*
 * Turns UTF-8 text into characters with positions, grouped into lines. Set drives the work: Decode
 * looks up each character's advance and kerning in font sizes, then Fit calls BreakLines at one
 * font size after another until the text fits its box or reaches the smallest size. Since those
 * metrics hold at every size, a change of box or style needs no new decoding. LineOrigin later
 * places a finished line inside a box.
 */
#include "engine/render/text/TextLayout.h"

#include "engine/core/Strings.h"
#include "engine/render/raster/RasterCache.h"
#include "engine/render/text/Fonts.h"

#include <algorithm>

namespace tapgrove {
namespace {

/// Lets a text fit a box that was made from its own measure.
constexpr float Slack = 0.01f;
/// How far the middle of a capital, and of a Chinese character, is above the baseline, in font sizes.
constexpr float MiddleHeight = 0.35f;

bool IsChinese(char32_t code)
{
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFFEF);
}

bool IsClosing(char32_t code)
{
    return std::u32string_view(U",.!?:;)]}%，。、！？：；）】》〉」』”’…％～·").find(code) != std::u32string_view::npos;
}

bool IsOpening(char32_t code)
{
    return std::u32string_view(U"([{（【《〈「『“‘").find(code) != std::u32string_view::npos;
}

bool Exceeds(float length, float limit)
{
    return limit > 0 && length > limit + Slack;
}

} // namespace

void TextLayout::Set(std::string_view newText, const TextStyle& newStyle, Vec2 newBoxSize)
{
    // Colours are copied before the comparison, so a change of colour alone takes effect and still
    // returns early without a new layout.
    style.color = newStyle.color;
    style.outlineColor = newStyle.outlineColor;
    const bool textChanged = text != newText;
    if (!textChanged && style == newStyle && boxSize == newBoxSize)
        return;
    style = newStyle;
    boxSize = newBoxSize;
    if (textChanged) {
        text = newText;
        Decode();
    }
    Fit();
}

Vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, float width)
{
    TextStyle fullSize = style;
    // With no minimum, Fit stays at the full size, and the height of 0 below sets no limit.
    fullSize.minFontSize = 0;
    TextLayout layout;
    layout.Set(text, fullSize, {width, 0});
    return layout.size;
}

bool TextLayout::HasGlyph(char32_t character)
{
    return Fonts::Has(character);
}

void TextLayout::Prewarm() const
{
    for (const Character& character : characters) {
        if (!character.IsSpace())
            RasterCache::Expect(character.code, fontSize, OutlineWidth());
    }
}

bool TextLayout::Overflows() const
{
    return Exceeds(size.x, boxSize.x) || Exceeds(size.y, boxSize.y);
}

std::vector<std::string> TextLayout::Lines() const
{
    // A line's end may be one past the last character, which stands for the end of the text.
    const auto offsetOf = [&](std::size_t i) { return i < characters.size() ? characters[i].offset : text.size(); };
    std::vector<std::string> texts;
    texts.reserve(lines.size());
    for (const Line& line : lines)
        texts.push_back(text.substr(offsetOf(line.begin), offsetOf(line.end) - offsetOf(line.begin)));
    return texts;
}

void TextLayout::Decode()
{
    // The characters below start without glyphs, so the key that the old ones were looked up for
    // must go too.
    glyphKey = {};
    characters.clear();
    char32_t previous = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t offset = text.size() - rest.size();
        const char32_t code = PopCodePoint(rest);
        // A tab is as wide as a space, and other control characters take no room, but the real
        // code is stored because BreakLines looks for the newline.
        const char32_t shown = code == U'\t' ? U' ' : code;
        characters.push_back({code, shown < U' ' ? 0 : Fonts::Advance(shown), Fonts::Kerning(previous, code), offset});
        previous = code;
    }
}

// Tries the full size first, then each whole size below it, ending on the minimum itself: from
// 20.5 with a minimum of 18.2 it goes through 20, 19 and 18.2. BreakLines must run before
// Overflows, which reads the size it sets.
void TextLayout::Fit()
{
    fontSize = std::max(style.fontSize, 1.0f);
    const float smallest = style.minFontSize > 0 ? style.minFontSize : fontSize;
    // Whole steps keep the number of glyph sizes down.
    while ((!BreakLines() || Overflows()) && fontSize > smallest)
        fontSize = std::max(std::ceil(fontSize) - 1, smallest);
}

bool TextLayout::BreakLines()
{
    lines.clear();
    size = Vec2(0);
    bool wordsAreWhole = true;
    std::size_t begin = 0;
    std::size_t lastBreak = 0;
    float pen = 0;
    const auto startLineAt = [&](std::size_t index) {
        AddLine(begin, index);
        begin = lastBreak = index;
        pen = 0;
        return index;
    };

    for (std::size_t i = 0; i < characters.size();) {
        Character& character = characters[i];
        // Kerning is dropped at the start of a line, where no character stands before this one.
        character.x = i > begin ? pen + character.kerning * fontSize : 0;
        pen = character.x + character.advance * fontSize;
        // Spaces never force a break, as AddLine trims them from the line's end. Requiring i >
        // begin leaves at least one character on each wrapped line, so the loop always advances.
        if (style.wrap && i > begin && !character.IsSpace()) {
            if (MayBreakBefore(i))
                lastBreak = i;
            if (Exceeds(pen, boxSize.x)) {
                wordsAreWhole = wordsAreWhole && lastBreak > begin;
                // Goes back to the last place to break, so the characters after it get new
                // positions on the next line. Without such a place the word is cut right here.
                i = startLineAt(lastBreak > begin ? lastBreak : i);
                continue;
            }
        }
        ++i;
        // The newline belongs to the line it ends, so "a\n" gives two lines, the second one empty.
        if (character.code == U'\n')
            startLineAt(i);
    }
    if (!characters.empty())
        AddLine(begin, characters.size());
    return wordsAreWhole;
}

bool TextLayout::MayBreakBefore(std::size_t index) const
{
    const Character& before = characters[index - 1];
    const char32_t code = characters[index].code;
    // ".5" after a space is a number, not the end of a sentence; only Chinese marks cling across a space.
    if (before.IsSpace())
        return !IsChinese(code) || !IsClosing(code);
    // "well-known" may break after its hyphen, but "3-4" may not, since digits come before 'A'.
    const bool afterHyphen = before.code == U'-' && code >= U'A';
    return (afterHyphen || IsChinese(before.code) || IsChinese(code)) && !IsClosing(code) && !IsOpening(before.code);
}

void TextLayout::AddLine(std::size_t begin, std::size_t end)
{
    while (end > begin && characters[end - 1].IsSpace())
        --end;
    // The last visible character's right edge is the width; an empty line has none but still adds
    // its height.
    const float width = end > begin ? characters[end - 1].x + characters[end - 1].advance * fontSize : 0;
    lines.push_back({begin, end, width});
    size = {std::max(size.x, width), static_cast<float>(lines.size()) * style.lineHeight * fontSize};
}

Vec2 TextLayout::LineOrigin(std::size_t line, const Rect& box) const
{
    // Both alignments are numbered start, middle, end.
    const Vec2 align = Vec2(static_cast<int>(style.align), static_cast<int>(style.verticalAlign)) * 0.5f;
    const Vec2 spare = box.Size() - Vec2(lines[line].width, size.y);
    // Centres capitals in the line's slot: at font size 36 and line height 1.2, the first baseline
    // is (0.6 + 0.35) * 36 = 34.2 below the top of the text.
    const float belowTop = ((static_cast<float>(line) + 0.5f) * style.lineHeight + MiddleHeight) * fontSize;
    return {box.min.x + spare.x * align.x, box.max.y - spare.y * align.y - belowTop};
}

} // namespace tapgrove

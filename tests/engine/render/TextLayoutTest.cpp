/*
 * Lays out short texts in boxes of chosen sizes and checks the line breaks, the font size they
 * shrink to, the kerning and which glyphs exist.
 */
#include "engine/render/text/TextLayout.h"

#include "support/EngineTest.h"

namespace tapgrove {
namespace {

using TextLayoutTest = EngineTest;
using Lines = std::vector<std::string>;

TEST_F(TextLayoutTest, BreaksWhereAReaderExpects)
{
    // The box is as wide as `fits`.
    struct Case {
        std::string text;
        std::string fits;
        Lines lines;
    };
    // Spaces at a break vanish, but an empty line stays. A hyphen allows a break after it, while a
    // minus sign stays with its number. A word too long for the box is cut, with at least one
    // character on each line. Chinese breaks between characters, except that a full stop may not
    // begin a line nor an opening bracket end one, and "+25%" stays whole.
    for (const Case& c : {
             Case{"one two  three", "one two", {"one two", "three"}},
             Case{"one\n\ntwo", "one two", {"one", "", "two"}},
             Case{"well-known", "well-kno", {"well-", "known"}},
             Case{"lose -5", "lose -", {"lose", "-5"}},
             Case{"mmmmm", "mm", {"mm", "mm", "m"}},
             Case{"mm", ".", {"m", "m"}},
             Case{"保护森林草地", "保护森林", {"保护森林", "草地"}},
             Case{"保护森林。草地", "保护森林", {"保护森", "林。草地"}},
             Case{"保护森（林）", "保护森林", {"保护森", "（林）"}},
             Case{"伤害+25%提高", "伤害+25", {"伤害", "+25%提", "高"}},
             Case{"", "m", {}},
         }) {
        TextLayout layout;
        layout.Set(c.text, {}, {TextLayout::Measure(c.fits, {}).x, 0});
        EXPECT_EQ(layout.Lines(), c.lines) << c.text;
    }
}

TEST_F(TextLayoutTest, ShrinksOnlyAsFarAsNeededAndAllowed)
{
    // A Chinese character is as wide as the font size, and a line 1.2 times as high.
    struct Case {
        Vec2 box;
        float minFontSize;
        float fontSize;
        bool overflows;
    };
    TextLayout layout;
    // Four characters at 40 are 160 wide, so a box of 120 needs 30. In 70 x 90, two lines of two
    // fit at 35, being 2 * 1.2 * 35 = 84 high. In 60 x 30 even the minimum of 20 takes two lines,
    // 48 high, and overflows. A minimum of 0 turns shrinking off.
    for (const Case& c : {Case{{160, 48}, 20, 40, false}, Case{{120, 48}, 20, 30, false}, Case{{70, 90}, 20, 35, false},
                          Case{{60, 30}, 20, 20, true}, Case{{120, 48}, 0, 40, true}}) {
        layout.Set("保护森林", {.fontSize = 40, .minFontSize = c.minFontSize}, c.box);
        EXPECT_EQ(layout.FontSize(), c.fontSize) << c.box.x;
        EXPECT_EQ(layout.Overflows(), c.overflows) << c.box.x;
    }

    // The box is high enough for several lines, so only the rule about whole words makes it
    // shrink.
    layout.Set("Lumberjack", {.fontSize = 40, .minFontSize = 20}, {180, 200});
    EXPECT_EQ(layout.Lines(), Lines{"Lumberjack"}) << "it shrinks rather than cut a word";
}

TEST_F(TextLayoutTest, KernsOnlyThePairsThatNeedIt)
{
    const auto width = [](std::string_view text) { return TextLayout::Measure(text, {.fontSize = 100}).x; };
    EXPECT_LT(width("AV"), width("A") + width("V") - 2);
    EXPECT_NEAR(width("HH"), 2 * width("H"), 0.5f);
}

TEST_F(TextLayoutTest, KnowsWhichCharactersTheFontsHave)
{
    EXPECT_TRUE(TextLayout::HasGlyph(U'é'));
    EXPECT_TRUE(TextLayout::HasGlyph(U'林'));
    EXPECT_FALSE(TextLayout::HasGlyph(U'🌳'));
}

} // namespace
} // namespace tapgrove

/*
 * Walks a screen's object tree and fails the test for text or tap targets that a player could not
 * read or reach. Objects that are inactive, outside a canvas or not visible are passed over. Text
 * is checked for position, glyphs, overflow and size, and whatever takes pointer events for
 * position and size.
 */
#include "support/Usability.h"

#include "engine/platform/Screen.h"
#include "engine/render/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvases.h"
#include "engine/ui/UiEvents.h"

#include <gtest/gtest.h>

#include <bit>

namespace tapgrove {
namespace {

constexpr float SmallestText = 26;
constexpr float SmallestTarget = 120;

void ExpectInView(const SceneObject& object)
{
    // Leaves a margin of one pixel on each side for rounding.
    const Rect display{Vec2(-1), Screen::Size() + 1.0f};
    const Rect rect = object.WorldRect();
    EXPECT_TRUE(display.Contains(rect.min) && display.Contains(rect.max)) << object.Path() << " is cut off";
}

} // namespace

void ExpectGlyphs(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The number of leading ones in the first byte tells the length of the UTF-8 sequence, and
        // the mask removes them. For C3 A9 there are two, so 0xC3 & 0x1F = 3, and one more byte
        // gives 3 << 6 | 0x29 = 0xE9. ASCII has none and skips the loop. A sequence that is cut
        // short makes `at` throw.
        char32_t character = lead & (0x7Fu >> std::countl_one(lead));
        for (int left = std::countl_one(lead) - 1; left > 0; --left)
            character = character << 6 | (text.at(at++) & 0x3F);
        EXPECT_TRUE(character == U'\n' || TextLayout::HasGlyph(character)) << "a glyph is missing in: " << text;
    }
}

void ExpectUsable(SceneObject& screen)
{
    screen.ForEachInTree([](const SceneObject& object) {
        if (!object.IsActive() || !object.GetInParents<Canvas>() || !UiCanvases::IsVisible(object))
            return;
        if (const Text* text = object.Get<Text>()) {
            SCOPED_TRACE(object.Path() + ": " + text->GetText());
            ExpectInView(object);
            ExpectGlyphs(text->GetText());
            EXPECT_FALSE(text->Overflows());
            EXPECT_GE(text->FittedFontSize(), SmallestText);
            // A text with a key must have come out as something; one without a key may be empty.
            EXPECT_TRUE(!text->Key() || !text->GetText().empty());
        }
        if (UiEvents::TakesPointerEvents(object)) {
            ExpectInView(object);
            // The shorter side decides: 400 x 120 passes, 400 x 119 does not.
            EXPECT_GE(std::min(object.Size().x, object.Size().y), SmallestTarget) << object.Path();
        }
    });
}

} // namespace tapgrove

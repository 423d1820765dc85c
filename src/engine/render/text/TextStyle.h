#pragma once

#include "engine/content/FieldList.h"
#include "engine/core/Color.h"

namespace tapgrove {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How a text looks. Lengths are in design units.
struct TextStyle {
    static void Describe(Fields<TextStyle>& fields);

    float fontSize = 36;
    /// A text that is too large for its box shrinks, but not below this. 0 means that it never shrinks.
    float minFontSize = 0;
    Color color;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    /// From one baseline to the next, in font sizes.
    float lineHeight = 1.2f;
    float outlineWidth = 0;
    Color outlineColor{0.2f, 0.15f, 0.11f, 1};

    bool operator==(const TextStyle&) const = default;
};

} // namespace tapgrove

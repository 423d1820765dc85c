/*
 * Lists the fields of a text style under their authored names, with lower limits for the numbers.
 */
#include "engine/render/text/TextStyle.h"

#include "engine/content/Fields.h"

namespace tapgrove {

void TextStyle::Describe(Fields<TextStyle>& fields)
{
    // TextLayout::OutlineWidth divides by this size, so 0 must stay out, while a minFontSize of 0
    // has a meaning.
    fields.Add("fontSize", &TextStyle::fontSize).Min(1);
    fields.Add("minFontSize", &TextStyle::minFontSize).Min(0);
    fields.Add("color", &TextStyle::color);
    fields.Add("align", &TextStyle::align);
    fields.Add("verticalAlign", &TextStyle::verticalAlign);
    fields.Add("wrap", &TextStyle::wrap);
    fields.Add("lineHeight", &TextStyle::lineHeight).Min(0);
    fields.Add("outlineWidth", &TextStyle::outlineWidth).Min(0);
    fields.Add("outlineColor", &TextStyle::outlineColor);
}

} // namespace tapgrove

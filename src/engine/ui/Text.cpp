/*
 * Shows plain or translated text, and caches the translation and the measured sizes. `GetText` is
 * where a change of locale is noticed: it fetches the new translation and clears the measures, so
 * code that uses them must call it first. The setters clear the measures themselves, and `Layout`
 * sets up the text afresh from the current style, colour and size.
 */
#include "engine/ui/Text.h"

#include "engine/content/Fields.h"
#include "engine/localization/Localization.h"
#include "engine/render/Painter.h"

#include <cmath>

namespace tapgrove {
namespace {

constexpr Color Ink{0x33 / 255.0f, 0x26 / 255.0f, 0x1c / 255.0f};
constexpr float DefaultMinFontSize = 18;

/// A box of exactly the measured size could wrap or shrink its text over a rounding error.
float WithSlack(float length)
{
    // Adds at least a quarter of a unit: 10 becomes 11, and 10.8 becomes 12. Empty text keeps a
    // size of 0.
    return length > 0 ? std::ceil(length + 0.25f) : 0;
}

} // namespace

void Text::Describe(Fields<Text>& fields)
{
    // The graphic's colour stands in for the style's.
    fields.Include(&Text::style);
    // This must come before the graphic's fields are included, or it would erase their "color" as
    // well.
    std::erase_if(fields.fields, [](const Field& field) { return field.name == "color"; });
    fields.Include<Graphic>();
    fields.Add("text", &Text::text);
    fields.Add("key", &Text::key);
}

Text::Text() : Graphic(Ink, false)
{
    style.minFontSize = DefaultMinFontSize;
    style.outlineColor = Ink;
}

const std::string& Text::GetText() const
{
    if (!key)
        return text;
    // An empty `translatedFor` differs from every locale pointer, even a null one, so the first
    // call after `SetKey` always looks up the key.
    if (translatedFor != Localization::Selected()) {
        translatedFor = Localization::Selected();
        translation = key.TextOr(text);
        measures = {};
    }
    return translation;
}

void Text::SetText(std::string_view value)
{
    // With a key set, even an equal text must go on, because the key has to be dropped.
    if (!key && text == value)
        return;
    text = value;
    key = {};
    measures = {};
}

void Text::SetKey(const LocalizedText& value)
{
    if (key == value)
        return;
    key = value;
    translatedFor.reset();
    measures = {};
}

void Text::SetFontSize(float size)
{
    if (style.fontSize == size)
        return;
    style.fontSize = size;
    measures = {};
}

float Text::PreferredWidth() const
{
    // Comes before the check of the cache, as it may clear a width measured in another locale.
    const std::string& shown = GetText();
    if (!measures.width)
        measures.width = WithSlack(TextLayout::Measure(shown, style).x);
    return *measures.width;
}

float Text::PreferredHeight() const
{
    const std::string& shown = GetText();
    const float width = Owner().Size().x;
    // A height holds for one wrap width only, so resizing the object measures again.
    if (!measures.height || measures.wrapWidth != width) {
        measures.height = WithSlack(TextLayout::Measure(shown, style, width).y);
        measures.wrapWidth = width;
    }
    return *measures.height;
}

void Text::Prewarm(std::string_view sample) const
{
    // A layout of its own leaves the shown text's layout alone.
    TextLayout sampleLayout;
    sampleLayout.Set(sample, style);
    sampleLayout.Prewarm();
}

void Text::Draw(Painter& painter, const Affine& matrix, Color tint) const
{
    // The layout's colour is opaque, so the graphic's alpha is passed in through the tint.
    if (!GetText().empty())
        painter.DrawText(Layout(), matrix, Owner().LocalRect(), tint.WithAlpha(tint.a * Alpha()));
}

const TextLayout& Text::Layout() const
{
    // The colour is the letters' alone, but its alpha fades the outline too.
    TextStyle colored = style;
    colored.color = GetColor().WithAlpha(1);
    layout.Set(GetText(), colored, Owner().Size());
    return layout;
}

} // namespace tapgrove

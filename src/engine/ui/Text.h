#pragma once

#include "engine/localization/LocalizedText.h"
#include "engine/render/text/TextLayout.h"
#include "engine/ui/Graphic.h"

#include <optional>
#include <string>
#include <string_view>

namespace tapgrove {

struct Locale;

/// Words in their object's rectangle: by default in ink, centred, wrapped, and shrunk when they would not fit.
class Text : public Graphic {
public:
    static void Describe(Fields<Text>& fields);

    Text();

    /// What is shown: the text of the key in the selected locale, or the plain text when there is no key.
    const std::string& GetText() const;
    /// Drops the key, so the text no longer follows the locale. Cheap when nothing changes.
    void SetText(std::string_view value);
    /// Shows a text of the string table and follows the locale.
    void SetKey(const LocalizedText& value);
    const LocalizedText& Key() const { return key; }

    float FontSize() const { return style.fontSize; }
    void SetFontSize(float size);

    /// The width of the longest line, unwrapped and at full size.
    float PreferredWidth() const;
    /// The height at full size, wrapped to the object's width.
    float PreferredHeight() const;

    /// The font size after shrinking.
    float FittedFontSize() const { return Layout().FontSize(); }
    /// Even at its smallest, the text does not fit its rectangle.
    bool Overflows() const { return Layout().Overflows(); }

    /// Has the glyphs of `sample` made now, so that showing them later costs nothing.
    void Prewarm(std::string_view sample) const;

    void Draw(Painter& painter, const Affine& matrix, Color tint) const override;

private:
    struct Measures {
        std::optional<float> width;
        std::optional<float> height;
        /// The width that `height` holds for.
        float wrapWidth = 0;
    };

    const TextLayout& Layout() const;

    std::string text;
    LocalizedText key;
    TextStyle style;

    mutable std::string translation;
    mutable std::optional<const Locale*> translatedFor;
    mutable TextLayout layout;
    mutable Measures measures;
};

} // namespace tapgrove

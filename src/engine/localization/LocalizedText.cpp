/*
 * Resolves references to texts, and reads them from content, where a key without a text is
 * refused.
 */
#include "engine/localization/LocalizedText.h"

#include "engine/content/FieldReader.h"
#include "engine/localization/Localization.h"

namespace tapgrove {

std::string LocalizedText::TextOr(std::string_view fallback) const
{
    std::optional<std::string> text = IsEmpty() ? std::nullopt : Localization::Find(key);
    return text && !text->empty() ? std::move(*text) : std::string(fallback);
}

void ReadField(const FieldReader& reader, LocalizedText& text)
{
    text = reader.IsNull() ? LocalizedText() : LocalizedText(reader.Text());
    // Find falls back to the project's table, so a key that only the selected locale lacks is
    // accepted.
    if (text && !Localization::Find(text.Key()))
        reader.Fail("there is no text with the key \"" + text.Key() + "\"");
}

} // namespace tapgrove

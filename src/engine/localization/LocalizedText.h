#pragma once

#include "engine/core/Format.h"

#include <string>
#include <string_view>

namespace tapgrove {

class FieldReader;

/// A reference to a text of the string table, or to none. Authored as its key, or as "" or null for none.
class LocalizedText {
public:
    LocalizedText() = default;
    explicit LocalizedText(std::string key) : key(std::move(key)) {}

    const std::string& Key() const { return key; }
    bool IsEmpty() const { return key.empty(); }
    explicit operator bool() const { return !IsEmpty(); }
    bool operator==(const LocalizedText&) const = default;

    /// The text in the selected locale, with its placeholders as they stand; "" when there is none.
    std::string Text() const { return TextOr({}); }
    /// `fallback` when the reference or its text is empty.
    std::string TextOr(std::string_view fallback) const;

    /// The text with its placeholders filled in. Throws `FormatError`.
    template <class... Args>
    std::string Format(const Args&... args) const
    {
        return tapgrove::Format(Text(), args...);
    }

private:
    std::string key;
};

void ReadField(const FieldReader& reader, LocalizedText& text);

} // namespace tapgrove

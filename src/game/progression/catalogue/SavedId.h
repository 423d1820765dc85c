#pragma once

#include "engine/core/Names.h"

#include <charconv>

namespace tapgrove {

/// The id that a save names, by its name or by its decimal number.
template <class Id>
std::optional<Id> ParseSavedId(std::string_view text)
{
    std::size_t number = 0;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, number);
    if (error == std::errc() && rest == end && number < EnumNames<Id>.size())
        text = EnumNames<Id>[number];
    return ParseEnum<Id>(text);
}

} // namespace tapgrove

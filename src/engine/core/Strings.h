#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tapgrove {

/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);
std::string_view Trim(std::string_view text);

/// Changes ASCII letters only.
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// The pieces between separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

/// Removes the first character of a text that is not empty and gives it; a broken byte gives U+FFFD.
char32_t PopCodePoint(std::string_view& utf8);
/// The first `count` characters; a character is never split.
std::string_view FirstCharacters(std::string_view utf8, std::size_t count);

} // namespace tapgrove

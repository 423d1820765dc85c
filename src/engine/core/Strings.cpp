/*
 * Handles text as ASCII for case and white space, and as UTF-8 for counting characters. `Trim`,
 * `Split` and `FirstCharacters` return views into the caller's text, so that text must outlive
 * them.
 */
#include "engine/core/Strings.h"

#include <algorithm>
#include <bit>

namespace tapgrove {
namespace {

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool IsBlank(std::string_view text)
{
    return Trim(text).empty();
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
    // For a text of nothing but white space the search gives npos, which the minimum caps at the
    // size; below, npos + 1 wraps to 0 and gives an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(WhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(WhiteSpace) + 1);
}

std::string ToLower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), Lower);
    return lower;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return Lower(x) == Lower(y); });
}

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator, so an empty text still gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator)
{
    std::string joined;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        joined.append(i == 0 ? "" : separator).append(pieces[i]);
    return joined;
}

char32_t PopCodePoint(std::string_view& utf8)
{
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    if (lead < 0x80)
        return lead;

    constexpr char32_t Replacement = 0xfffd;
    // Leading one bits count the bytes: 0xE2 has three, and the mask below keeps its low 4 bits. A
    // stray continuation byte has one and is refused.
    const int length = std::countl_one(lead);
    if (length < 2 || length > 4)
        return Replacement;
    char32_t codePoint = lead & (0x7fu >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is left in place, to be read as the next character's lead.
        if (utf8.empty() || (utf8.front() & 0xc0) != 0x80)
            return Replacement;
        codePoint = codePoint << 6 | (utf8.front() & 0x3f);
        utf8.remove_prefix(1);
    }
    return codePoint;
}

std::string_view FirstCharacters(std::string_view utf8, std::size_t count)
{
    std::string_view rest = utf8;
    for (; count > 0 && !rest.empty(); --count)
        PopCodePoint(rest);
    return utf8.substr(0, utf8.size() - rest.size());
}

} // namespace tapgrove

#pragma once

// Composite formats, as authored texts use them: "{0}" is the first argument, "{0,4}" pads it on the left ("{0,-4}" on
// the right), and "{{" and "}}" are braces. A number takes a picture such as "{0:0.##}", "{0:00}" or "{0:#,##0}", or
// one of F, N, P and D with a count of digits: "{0:P0}" shows 0.25 as "25%". Halves round away from zero.

#include "engine/core/Names.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tapgrove {

/// A format is malformed, or asks for an argument that was not given.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A number or a text. A bool is the text "True" or "False", and an enumerator its name.
struct FormatArg {
    FormatArg(std::string text = {}) : value(std::move(text)) {}
    FormatArg(std::string_view text) : value(std::string(text)) {}
    FormatArg(const char* text) : value(std::string(text)) {}
    FormatArg(bool flag) : FormatArg(flag ? "True" : "False") {}
    FormatArg(float number) : value(number) {}
    FormatArg(double number) : value(number) {}

    template <std::integral Integer>
    FormatArg(Integer number) : value(static_cast<std::int64_t>(number))
    {}

    template <class Enum>
        requires std::is_enum_v<Enum>
    FormatArg(Enum enumerator) : FormatArg(EnumName(enumerator))
    {}

    bool IsNumber() const { return !std::holds_alternative<std::string>(value); }
    /// As "{0}" shows it: a number has the fewest digits that tell it apart, and "." whatever the language.
    std::string Text() const;
    bool operator==(const FormatArg&) const = default;

    std::variant<std::string, std::int64_t, float, double> value;
};

/// Every function that takes format arguments also takes one such list in their place.
using FormatArgs = std::vector<FormatArg>;

/// Throws `FormatError`.
std::string Format(std::string_view format, const FormatArgs& args);
/// Empty where `Format` throws; for callers that warn before they fall back.
std::optional<std::string> TryFormat(std::string_view format, const FormatArgs& args);
/// Uses `fallback` when `format` is blank or fails. A fallback that fails too is given as it stands, so
/// `FormatOr(text, text, ...)` is the text formatted if it can be.
std::string FormatOr(std::string_view format, std::string_view fallback, const FormatArgs& args);

template <std::convertible_to<FormatArg>... Args>
std::string Format(std::string_view format, const Args&... args)
{
    return Format(format, FormatArgs{FormatArg(args)...});
}

template <std::convertible_to<FormatArg>... Args>
std::optional<std::string> TryFormat(std::string_view format, const Args&... args)
{
    return TryFormat(format, FormatArgs{FormatArg(args)...});
}

template <std::convertible_to<FormatArg>... Args>
std::string FormatOr(std::string_view format, std::string_view fallback, const Args&... args)
{
    return FormatOr(format, fallback, FormatArgs{FormatArg(args)...});
}

} // namespace tapgrove

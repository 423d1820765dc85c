/*
 * Reads numbers in two stages. The text is first stripped of sign, currency and commas and reduced
 * to digits with a power of ten; then these are converted to the wanted type. Floating types leave
 * the exponent to the standard parser, while integers apply it to the digits themselves. Writing
 * goes through the engine's `FormatArg`.
 */
#include "PelluxSDK/Scripts/Utilities/SdkNumberUtils.h"

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <charconv>

namespace tapgrove::Pellux::SdkNumberUtils {

namespace {

/// Empty unless the whole text is one `T`.
template <class T>
std::optional<T> ParseWhole(std::string_view text)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // `from_chars` is content with a prefix, so the end is checked as well: "12x" would otherwise
    // pass as 12.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// Removes `mark` from the front or else from the back, and the white space that this lays bare.
bool TakeFromEitherEnd(std::string_view& text, std::string_view mark)
{
    const bool inFront = text.starts_with(mark);
    if (!inFront && !text.ends_with(mark))
        return false;
    text = Trim(text.substr(inFront ? mark.size() : 0, text.size() - mark.size()));
    return true;
}

/// `digits`, which may start with a minus, times ten to the `exponent`.
struct Number {
    std::string digits;
    std::int64_t exponent = 0;
};

// "(1,234.50)" becomes the digits "-123450" with exponent -2. Empty when the text is no number.
std::optional<Number> ReadNumber(std::string_view text)
{
    constexpr std::string_view CurrencySign = "¤";
    text = Trim(text);
    // The currency sign may stand outside or inside the sign, as in "¤-5" and "-¤5". It is
    // therefore tried before and after the sign is taken, but removed only once.
    const bool hadCurrency = TakeFromEitherEnd(text, CurrencySign);
    bool negative = text.starts_with('(') && text.ends_with(')');
    if (negative)
        text = Trim(text.substr(1, text.size() - 2));
    else if (!TakeFromEitherEnd(text, "+"))
        negative = TakeFromEitherEnd(text, "-");
    if (!hadCurrency)
        TakeFromEitherEnd(text, CurrencySign);

    const std::string_view mantissa = text.substr(0, text.find_first_of("eE"));
    const std::string_view whole = mantissa.substr(0, mantissa.find('.'));
    // Without a point, `whole` is the full mantissa and its size plus 1 would lie past the end,
    // where `substr` throws; `min` prevents that.
    const std::string_view decimals = mantissa.substr(std::min(whole.size() + 1, mantissa.size()));
    // A missing exponent counts as 0. One that is there but unreadable, as in "1e", is empty and
    // makes the whole text fail below.
    const auto exponent = mantissa.size() < text.size() ? ParsePlainLong(text.substr(mantissa.size() + 1)) : 0;

    std::string digits(whole);
    std::erase(digits, ',');
    digits += decimals;
    // Commas were erased from the whole part only, so one among the decimals fails the digit test.
    if (!exponent || whole.starts_with(',') || digits.empty() || digits.find_first_not_of("0123456789") != digits.npos)
        return std::nullopt;
    // Each decimal lowers the exponent by one: "1.25e3" is 125 with exponent 3 - 2 = 1.
    return Number{(negative ? "-" : "") + digits, Saturate(*exponent) - std::ssize(decimals)};
}

template <class T>
std::optional<T> Parse(std::string_view text)
{
    std::optional<Number> number = ReadNumber(text);
    if (!number)
        return std::nullopt;
    auto& [digits, exponent] = *number;
    if constexpr (std::is_floating_point_v<T>) {
        return ParseWhole<T>(digits + 'e' + std::to_string(exponent));
    } else {
        // Through the digits and not a double, so that all 64 bits stay exact.
        if (digits.find_first_not_of("-0") == std::string::npos)
            return 0;
        // Zero has already returned, so a digit other than 0 stops this loop before the string
        // runs empty. "2.00" is 200 with exponent -2 and becomes 2; "2.50" stops at 25 with
        // exponent -1, a fraction, and gives nothing.
        for (; exponent < 0 && digits.back() == '0'; ++exponent)
            digits.pop_back();
        // A larger exponent cannot fit the type, since the digits are at least 1. The limit also
        // keeps a huge exponent from building a huge string.
        if (exponent < 0 || exponent > std::numeric_limits<T>::digits10)
            return std::nullopt;
        return ParseWhole<T>(digits.append(exponent, '0'));
    }
}

bool IsAnyOf(std::string_view text, std::initializer_list<std::string_view> words)
{
    return std::any_of(words.begin(), words.end(), [&](std::string_view word) { return EqualsIgnoreCase(text, word); });
}

} // namespace

int ConvertStringToInt(std::string_view text, int defVal)
{
    return Parse<int>(text).value_or(defVal);
}

std::int64_t ConvertStringToLong(std::string_view text, std::int64_t defVal)
{
    return Parse<std::int64_t>(text).value_or(defVal);
}

float ConvertStringToFloat(std::string_view text, float defVal)
{
    return Parse<float>(text).value_or(defVal);
}

double ConvertStringToDouble(std::string_view text, double defVal)
{
    return ParseDouble(text).value_or(defVal);
}

bool ConvertStringToBool(std::string_view text, bool defVal)
{
    if (IsAnyOf(text, {"1", "true", "t", "yes", "y", "on"}))
        return true;
    // An unknown word gives `defVal`. When that is false the list need not be searched, as the
    // answer is false either way.
    return defVal && !IsAnyOf(text, {"0", "false", "f", "no", "n", "off", ""});
}

std::optional<double> ParseDouble(std::string_view text)
{
    return Parse<double>(text);
}

std::optional<std::int64_t> ParsePlainLong(std::string_view text)
{
    text = Trim(text);
    // `from_chars` takes a minus but no plus, so a plus is skipped here. In "+-5" it stays, and
    // the text fails.
    return ParseWhole<std::int64_t>(text.substr(text.starts_with('+') && !text.starts_with("+-") ? 1 : 0));
}

std::string ConvertNumberToString(int value)
{
    return FormatArg(value).Text();
}

std::string ConvertNumberToString(std::int64_t value)
{
    return FormatArg(value).Text();
}

std::string ConvertNumberToString(float value)
{
    return FormatArg(value).Text();
}

std::string ConvertNumberToString(double value)
{
    return FormatArg(value).Text();
}

TimeParams GetTimeParamsFromSeconds(double timeSecs)
{
    const int seconds = std::max(0, FloorToInt(timeSecs));
    // 90061 seconds give 1 day, 1 hour, 1 minute and 1 second. Days are not wrapped.
    return {seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60};
}

} // namespace tapgrove::Pellux::SdkNumberUtils

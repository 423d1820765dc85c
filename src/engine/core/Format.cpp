/*
 * Fills texts such as "{0,8:#,##0.00}" from a list of arguments. `Format` copies plain text and
 * hands what stands between braces to `FillItem`, which picks the argument, has `Show` turn it
 * into text and pads it. For a number with a picture, `Show` parses the number's shortest text
 * into a `Decimal` and the picture into a `Picture`, and `Draw` combines them. A bad format throws
 * `FormatError`, which `TryFormat` and `FormatOr` turn into an empty result or a fallback.
 */
#include "engine/core/Format.h"

#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tapgrove {
namespace {

/// Bounds indexes, widths and digit counts, so that a short format cannot ask for a huge text.
constexpr int LargestCount = 999;

int ParseCount(std::string_view text)
{
    int count = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // Empty text already fails in `from_chars`, so `front` is not reached for it. The sign needs
    // its own check because "-0" would parse as 0.
    if (error != std::errc() || end != text.data() + text.size() || text.front() == '-' || count > LargestCount)
        throw FormatError(fmt::format("\"{}\" is not a number from 0 to {}", text, LargestCount));
    return count;
}

/// A number as decimal digits, so that it rounds the way it was written: 2.675 gives 2.68.
struct Decimal {
    /// `text` is a number's shortest text, perhaps with an exponent.
    explicit Decimal(std::string_view text) : negative(text.starts_with('-'))
    {
        text.remove_prefix(negative ? 1 : 0);
        const std::size_t exponent = text.find('e');
        digits = text.substr(0, exponent);
        // "1.5e-07" has its point after one digit; without the dot the digits are "15", and the
        // exponent moves the point to 1 - 7 = -6. A number without a dot has its point after the
        // last digit.
        point = static_cast<int>(std::min(digits.find('.'), digits.size()));
        std::erase(digits, '.');
        if (exponent != std::string_view::npos)
            point += std::stoi(std::string(text.substr(exponent + 1)));
    }

    /// Afterwards there are exactly `decimals` digits after the point, and no zeros lead those before it.
    void Round(int decimals)
    {
        // One spare zero in front takes a carry.
        const int zeros = 1 + std::max(0, -point);
        // From here the point is at least 1, so every index below is valid. 2.675 becomes "02675"
        // with the point at 2.
        digits.insert(0, zeros, '0');
        point += zeros;

        // With two decimals, 2.675 keeps four digits, "0267", and the dropped 5 carries to give
        // "0268". Missing digits are filled with zeros. The sign plays no part, so halves round
        // away from zero.
        const std::size_t kept = point + decimals;
        bool carry = kept < digits.size() && digits[kept] >= '5';
        digits.resize(kept, '0');
        // A run of nines passes the carry on, and the spare zero ends it: 9.99 to one decimal goes
        // from "099" to "100", which is 10.0.
        for (auto digit = digits.rbegin(); carry; ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : static_cast<char>(*digit + 1);
        }

        const std::size_t firstNonZero = digits.find_first_not_of('0');
        // A negative number that rounds to zero loses its sign.
        negative = negative && firstNonZero != std::string::npos;
        // Zeros after the point must stay, so no more than `point` digits go. For 0.05 this leaves
        // "05" with nothing before the point, and `Draw` adds whatever zeros the picture wants
        // there.
        const std::size_t leading = std::min<std::size_t>(firstNonZero, point);
        digits.erase(0, leading);
        point -= static_cast<int>(leading);
    }

    bool negative;
    std::string digits;
    /// How many of the digits stand before the point.
    int point;
};

/// How a number is to be shown.
struct Picture {
    std::string_view prefix;
    std::string_view suffix;
    int minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
    bool percent = false;
};

Picture ParseLetter(char letter, std::string_view count, bool isInteger)
{
    // A letter without a count means two digits, except for 'd', which then asks for no extra
    // zeros.
    const int digits = count.empty() ? 2 : ParseCount(count);
    if (letter == 'f' || letter == 'n')
        return {.minDecimals = digits, .maxDecimals = digits, .grouped = letter == 'n'};
    if (letter == 'p')
        return {.suffix = "%", .minDecimals = digits, .maxDecimals = digits, .grouped = true, .percent = true};
    if (letter == 'd' && isInteger)
        return {.minWhole = count.empty() ? 1 : std::max(1, digits)};
    throw FormatError(fmt::format("'{}' is no format for this number", letter));
}

Picture ParsePicture(std::string_view text, bool isInteger)
{
    // Needs a text that is not empty, which `Show` ensures.
    const char letter = ToLower(text.substr(0, 1)).front();
    // Only a letter followed by nothing but digits is a letter format. Other text that starts with
    // a letter is a picture with a prefix.
    if (letter >= 'a' && letter <= 'z' && text.find_first_not_of("0123456789", 1) == std::string_view::npos)
        return ParseLetter(letter, text.substr(1), isInteger);

    const std::size_t begin = text.find_first_of("0#.");
    if (begin == std::string_view::npos || text.size() > LargestCount)
        throw FormatError(fmt::format("\"{}\" is no format for a number", text));
    // The picture runs to the first character that cannot belong to it. "$#,##0.00" splits into
    // the prefix "$", the whole part "#,##0" and the decimals "00".
    const std::size_t end = std::min(text.find_first_not_of("0#.,", begin), text.size());
    const std::string_view body = text.substr(begin, end - begin);
    const std::string_view whole = body.substr(0, body.find('.'));
    const std::string_view decimals = body.substr(std::min(whole.size() + 1, body.size()));
    // Each 0 before the point demands a digit, while # demands none. After the point, the last 0
    // sets the least number of decimals and the length sets the greatest: "0.0#" shows one or two.
    // Without a 0 there, `rfind` gives npos, and adding 1 wraps it to 0.
    return {.prefix = text.substr(0, begin),
            .suffix = text.substr(end),
            .minWhole = static_cast<int>(std::count(whole.begin(), whole.end(), '0')),
            .minDecimals = static_cast<int>(decimals.rfind('0') + 1),
            .maxDecimals = static_cast<int>(decimals.size()),
            .grouped = whole.find(',') != std::string_view::npos,
            .percent = text.find('%') != std::string_view::npos};
}

std::string Draw(Decimal number, const Picture& picture)
{
    // Moving the point two places multiplies by 100 without floating-point error, and it comes
    // before rounding: 0.256 as "0%" gives 26%.
    number.point += picture.percent ? 2 : 0;
    number.Round(picture.maxDecimals);

    std::string whole = number.digits.substr(0, number.point);
    whole.insert(0, std::max(0, picture.minWhole - number.point), '0');
    // Working from the right keeps the earlier positions valid: 1234567 gets commas at 4 and then
    // at 1, giving 1,234,567.
    for (int comma = static_cast<int>(whole.size()) - 3; picture.grouped && comma > 0; comma -= 3)
        whole.insert(comma, 1, ',');

    std::string decimals = number.digits.substr(number.point);
    // Drops trailing zeros down to the least number of decimals, so 1.50 under "0.0#" shows as
    // 1.5.
    decimals.resize(std::max<std::size_t>(decimals.find_last_not_of('0') + 1, picture.minDecimals));
    // The sign goes before the prefix: -5 as "$0" gives -$5.
    return fmt::format("{}{}{}{}{}{}", number.negative ? "-" : "", picture.prefix, whole, decimals.empty() ? "" : ".",
                       decimals, picture.suffix);
}

std::string Show(const FormatArg& arg, std::string_view picture)
{
    std::string text = arg.Text();
    // Infinity and not-a-number are words.
    const bool hasDigits = arg.IsNumber() && text.back() <= '9';
    if (picture.empty() || !hasDigits)
        return text;
    return Draw(Decimal(text), ParsePicture(picture, std::holds_alternative<std::int64_t>(arg.value)));
}

/// `item` is what stands between the braces: index[,width][:picture].
std::string FillItem(std::string_view item, const FormatArgs& args)
{
    const std::string_view head = item.substr(0, item.find(':'));
    // Looked for only before the colon, since a comma in the picture means grouping.
    const std::size_t comma = head.find(',');
    const std::size_t index = ParseCount(Trim(head.substr(0, comma)));
    if (index >= args.size())
        throw FormatError(fmt::format("there is no argument {}", index));

    std::string text = Show(args[index], item.substr(std::min(head.size() + 1, item.size())));
    if (comma == std::string_view::npos)
        return text;
    const std::string_view width = Trim(head.substr(comma + 1));
    const bool padRight = width.starts_with('-');
    int padding = ParseCount(width.substr(padRight ? 1 : 0));
    // What is left of the width after the text's code points is the padding. A text wider than the
    // width is not cut.
    for (std::string_view rest = text; !rest.empty() && padding > 0; --padding)
        PopCodePoint(rest);
    return text.insert(padRight ? text.size() : 0, padding, ' ');
}

} // namespace

std::string FormatArg::Text() const
{
    return std::visit(
        []<class T>(const T& held) -> std::string {
            if constexpr (std::is_floating_point_v<T>) {
                if (!std::isfinite(held))
                    return std::isnan(held) ? "NaN" : held > 0 ? "Infinity" : "-Infinity";
                // Also catches negative zero, which would otherwise show as "-0".
                if (held == 0)
                    return "0";
            }
            return fmt::format("{}", held);
        },
        value);
}

std::string Format(std::string_view format, const FormatArgs& args)
{
    std::string text;
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char c = format[at];
        if (c != '{' && c != '}') {
            text += c;
        } else if (at + 1 < format.size() && format[at + 1] == c) {
            // A doubled brace stands for one; the increment skips the second.
            text += format[++at];
        } else {
            const std::size_t end = format.find_first_of("{}", at + 1);
            // The next brace must close the item, so neither an item nor its picture can contain
            // one.
            if (c == '}' || end == std::string_view::npos || format[end] == '{')
                throw FormatError(fmt::format("the brace at {} has no partner", at));
            text += FillItem(format.substr(at + 1, end - at - 1), args);
            at = end;
        }
    }
    return text;
}

std::optional<std::string> TryFormat(std::string_view format, const FormatArgs& args)
{
    try {
        return Format(format, args);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

std::string FormatOr(std::string_view format, std::string_view fallback, const FormatArgs& args)
{
    // A blank format counts as a failed one. If the fallback fails too, it is shown as it is
    // written.
    std::optional<std::string> text = IsBlank(format) ? std::nullopt : TryFormat(format, args);
    return text ? std::move(*text) : TryFormat(fallback, args).value_or(std::string(fallback));
}

} // namespace tapgrove

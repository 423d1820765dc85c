#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Numbers and booleans to and from text, the same in every language. A number may have white space round it, a sign
/// before or after it or parentheses, the currency sign "¤", commas between its digits, a point and an exponent.
namespace tapgrove::Pellux::SdkNumberUtils {

// A text that is no such number, or does not fit the type, gives `defVal`.
int ConvertStringToInt(std::string_view text, int defVal);
std::int64_t ConvertStringToLong(std::string_view text, std::int64_t defVal);
float ConvertStringToFloat(std::string_view text, float defVal);
double ConvertStringToDouble(std::string_view text, double defVal);
/// 1, true, t, yes, y and on; 0, false, f, no, n, off and the empty text; in any case.
bool ConvertStringToBool(std::string_view text, bool defVal);

std::optional<double> ParseDouble(std::string_view text);
/// Digits with perhaps a sign before and white space round them, and nothing else.
std::optional<std::int64_t> ParsePlainLong(std::string_view text);

std::string ConvertNumberToString(int value);
std::string ConvertNumberToString(std::int64_t value);
std::string ConvertNumberToString(float value);
std::string ConvertNumberToString(double value);

struct TimeParams {
    int days;
    int hours;
    int minutes;
    int seconds;

    bool operator==(const TimeParams&) const = default;
};

/// A negative time counts as 0.
TimeParams GetTimeParamsFromSeconds(double timeSecs);

} // namespace tapgrove::Pellux::SdkNumberUtils

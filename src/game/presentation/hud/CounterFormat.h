#pragma once

#include <string>
#include <string_view>

namespace tapgrove {

/// A counter's value in its authored format, or in `defaultFormat` when that is blank. An invalid format is reported
/// under the counter's class name and replaced by the default for good.
std::string FormatCounter(std::string_view counterName, std::string& format, std::string_view defaultFormat, int value);

} // namespace tapgrove

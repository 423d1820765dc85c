#pragma once

#include <string_view>

namespace tapgrove {

class LogCapture;

/// Tries one input. Each fuzzer defines it.
void Fuzz(std::string_view input);

/// Ends the process unless `holds`, which makes libFuzzer keep the input.
void Require(bool holds, std::string_view what);
/// Empties the log. Bad input may be refused with an error, but it must never get as far as an exception.
void RequireNoException(LogCapture& log);

} // namespace tapgrove

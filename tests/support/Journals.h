#pragma once

#include "playtest/TemporaryFolder.h"

#include <vector>

namespace tapgrove {

/// What a local service has received, a line each: `name {"key":"value"}` for an event, `name=value` for a property.
/// Only the lines that start with `prefix` are given.
std::vector<std::string> AnalyticsLines(const TemporaryFolder& dataFolder, std::string_view prefix = {});
std::vector<std::string> AttributionLines(const TemporaryFolder& dataFolder);

} // namespace tapgrove

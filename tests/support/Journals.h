#pragma once

#include "playtest/TemporaryFolder.h"

#include <vector>

namespace tapgrove {

/// What a local service has received, a line each: `name {"key":"value"}` for an event, `name=value` for a property.
std::vector<std::string> AnalyticsLines(const TemporaryFolder& dataFolder);
std::vector<std::string> AttributionLines(const TemporaryFolder& dataFolder);

} // namespace tapgrove

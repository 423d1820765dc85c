#pragma once

#include "services/RemoteConfigService.h"

namespace tapgrove {

/// Reads one flat JSON object of texts; a number or a boolean counts as its text. Empty for anything else.
std::optional<RemoteConfigService::Values> ParseFlatJson(std::string_view text);

} // namespace tapgrove

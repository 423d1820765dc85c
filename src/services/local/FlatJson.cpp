/*
 * Turns JSON text into a map of texts, refusing the whole input if one member does not fit.
 */
#include "services/local/FlatJson.h"

#include <nlohmann/json.hpp>

namespace tapgrove {

std::optional<RemoteConfigService::Values> ParseFlatJson(std::string_view text)
{
    const nlohmann::json object = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    // Malformed text parses to a discarded value, which is not an object either.
    if (!object.is_object())
        return std::nullopt;

    RemoteConfigService::Values values;
    for (const auto& [key, value] : object.items()) {
        if (value.is_structured() || value.is_null())
            return std::nullopt;
        // `dump` would put quotes around a string; a number such as 5 becomes "5".
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return values;
}

} // namespace tapgrove

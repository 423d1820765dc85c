/*
 * Turns events and properties into JSON objects and appends each as one line to the journal's
 * file. Write failures end here as a log entry, so callers carry on without the line.
 */
#include "services/local/Journal.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

#include <nlohmann/json.hpp>

namespace tapgrove {

using Json = nlohmann::ordered_json;

void Journal::AddEvent(std::string_view name, const AnalyticsService::Parameters& parameters)
{
    Json params = Json::object();
    // A repeated parameter name keeps its last value.
    for (const auto& parameter : parameters)
        std::visit([&](const auto& value) { params[parameter.first] = value; }, parameter.second);
    Add({{"event", name}, {"params", std::move(params)}});
}

void Journal::AddProperty(std::string_view name, std::string_view value)
{
    Add({{"property", name}, {"value", value}});
}

void Journal::Add(const Json& line)
{
    constexpr std::size_t RotateAt = std::size_t{4} << 20;
    try {
        // Without `replace`, `dump` would throw on text that is not valid UTF-8.
        Files::Append(path, line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n', RotateAt);
        failing = false;
    } catch (const FileError& error) {
        // Only the first failure in a row is logged; a successful append arms the message again.
        if (!std::exchange(failing, true))
            Log::Error("Events are not being recorded. {}", error.what());
    }
}

} // namespace tapgrove

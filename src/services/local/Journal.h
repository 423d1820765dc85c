#pragma once

#include "services/AnalyticsService.h"

#include <nlohmann/json_fwd.hpp>

namespace tapgrove {

/// The file in which a local service keeps what it receives, as one JSON object a line. It is rotated at a few MiB.
class Journal {
public:
    explicit Journal(std::string path) : path(std::move(path)) {}

    void AddEvent(std::string_view name, const AnalyticsService::Parameters& parameters);
    void AddProperty(std::string_view name, std::string_view value);

private:
    void Add(const nlohmann::ordered_json& line);

    std::string path;
    /// A file that cannot be written is reported once, not for every line.
    bool failing = false;
};

} // namespace tapgrove

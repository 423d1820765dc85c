#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace tapgrove {

/// Runs a program that lies beside this one to its end, and gives the JSON object that it printed, with "startedAt"
/// added from `Probes::WallClock`. Throws `std::runtime_error` when it fails.
nlohmann::json RunChild(std::vector<std::string> command);

} // namespace tapgrove

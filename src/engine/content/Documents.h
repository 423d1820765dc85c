#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

/// Authored JSON before it becomes objects.
namespace tapgrove::Documents {

/// The member in which `Expand` notes the files that an object's description comes from.
constexpr const char* SourceKey = "#source";

nlohmann::ordered_json ParseText(std::string_view text, std::string_view source);
/// `file` is relative to the content folder.
nlohmann::ordered_json ParseFile(const std::string& file);

/// Resolves every "template", "include" and "overrides" in an object's description.
nlohmann::ordered_json Expand(nlohmann::ordered_json object, const std::string& source);

} // namespace tapgrove::Documents

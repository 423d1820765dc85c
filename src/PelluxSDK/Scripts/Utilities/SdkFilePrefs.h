#pragma once

#include <string>
#include <string_view>

/// Texts in the data folder, one file a key. A key that holds a path separator is refused.
namespace tapgrove::Pellux::SdkFilePrefs {

/// The name of the key's file.
std::string NewKey(std::string_view key);
std::string GetString(std::string_view key, std::string_view defaultValue);
/// False when it could not be written.
bool SetString(std::string_view key, std::string_view value);

} // namespace tapgrove::Pellux::SdkFilePrefs

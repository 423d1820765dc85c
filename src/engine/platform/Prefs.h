#pragma once

#include <string>
#include <string_view>

/// The preference store: texts and numbers by key. Reading a key that is absent, or holds another type, gives the
/// fallback. Main thread only.
namespace tapgrove::Prefs {

/// For the engine: reads `prefs.json` in the data folder. A damaged file is set aside, with an error logged. A store
/// that was never opened works, in memory.
void Open(const std::string& dataFolder);

bool Has(std::string_view key);
void Delete(std::string_view key);

int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);

/// Writes the file if anything has changed. When it cannot, it logs an error, gives false and keeps the values.
bool Save();

} // namespace tapgrove::Prefs

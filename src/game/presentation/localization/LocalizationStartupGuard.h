#pragma once

#include <string_view>

/// Runs before the first scene, and drops a saved language that this build does not have.
namespace tapgrove::LocalizationStartupGuard {

inline constexpr std::string_view LocalePrefKey = "Language";

void EnsureSafeLocale();
/// Also true when there are no locales to judge by.
bool LocaleIsAvailable(std::string_view code);

} // namespace tapgrove::LocalizationStartupGuard

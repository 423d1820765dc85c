/*
 * Checks the saved language against the available locales, using the manager's own partial
 * matching, and forgets it when none fits.
 */
#include "game/presentation/localization/LocalizationStartupGuard.h"

#include "engine/platform/Prefs.h"
#include "game/presentation/localization/LocalizationManager.h"

namespace tapgrove::LocalizationStartupGuard {

void EnsureSafeLocale()
{
    const std::string saved = Prefs::GetString(LocalePrefKey);
    if (saved.empty() || LocaleIsAvailable(saved))
        return;
    // The manager reads this key by default, so it then finds nothing saved and applies its
    // fallback.
    Prefs::Delete(LocalePrefKey);
    Prefs::Save();
    Localization::ClearCache();
}

bool LocaleIsAvailable(std::string_view code)
{
    return Localization::Locales().empty() || LocalizationManager::FindLocaleByPartialCode(code);
}

} // namespace tapgrove::LocalizationStartupGuard

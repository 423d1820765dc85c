/*
 * Starts the localization system, waits for it and then applies the saved language. Language
 * changes go through TryApplyLocale, which selects, saves and announces them. Codes are refused
 * until initialization has completed, even if it completed by failing.
 */
#include "game/presentation/localization/LocalizationManager.h"

#include "engine/content/Fields.h"
#include "engine/core/Strings.h"
#include "engine/platform/Prefs.h"

namespace tapgrove {

void LocalizationManager::Describe(Fields<LocalizationManager>& fields)
{
    fields.Add("playerPrefKey", &LocalizationManager::playerPrefKey);
    fields.Method("SetLocale", &LocalizationManager::SetLocale);
}

const Locale* LocalizationManager::FindLocaleByPartialCode(std::string_view code)
{
    for (const Locale& locale : Localization::Locales()) {
        // Only the length both codes share is compared, so "en" finds "en-US" and "en-US" finds
        // "en". An empty code shares nothing and is skipped, as it would otherwise match the first
        // locale.
        const std::size_t shorter = std::min(code.size(), locale.code.size());
        if (shorter > 0 && EqualsIgnoreCase(code.substr(0, shorter), locale.code.substr(0, shorter)))
            return &locale;
    }
    return nullptr;
}

void LocalizationManager::OnCreate()
{
    // The older manager's object goes before this one takes its place.
    if (const Ref<LocalizationManager> older = Instance())
        older->Owner().Destroy();
    TakeOverInstance();
    Owner().KeepAcrossScenes();
    StartRoutine(Initialize());
}

Routine LocalizationManager::Initialize()
{
    Localization::StartAsync();
    co_await Until(&Localization::IsDone);
    HandleInitializationCompleted(Localization::GetStatus());
}

void LocalizationManager::HandleInitializationCompleted(Localization::Status status)
{
    if (status == Localization::Status::Failed) {
        Log::Warning("Localization init failed: {}. Clearing cached bundles and using fallback locale.",
                     Localization::Failure());
        // A failed start doesn't end the setup: the cache is cleared and a locale is still chosen
        // below.
        Localization::ClearCache();
    }
    // This must come first, because TrySetLocaleByCode refuses codes while it is false.
    initializationCompleted = true;
    // With no saved language the call returns false, and the project's locale is applied.
    if (!TrySetLocaleByCode(LoadSavedLocale()))
        TryApplyFallbackLocale();
}

bool LocalizationManager::TrySetLocaleByCode(std::string_view code)
{
    if (!initializationCompleted || code.empty())
        return false;
    // An exact match goes before a partial one, and the fallback comes last.
    return TryApplyLocale(Localization::FindLocale(code)) || TryApplyLocale(FindLocaleByPartialCode(code)) ||
           TryApplyFallbackLocale();
}

bool LocalizationManager::TryApplyFallbackLocale()
{
    // Whenever there are locales, one of them is the project's.
    return TryApplyLocale(Localization::ProjectLocale());
}

bool LocalizationManager::TryApplyLocale(const Locale* locale)
{
    if (!locale)
        return false;
    // The current locale counts as success, but is neither saved again nor announced.
    if (locale->code == GetCurrentLocaleCode())
        return true;
    Localization::Select(*locale);
    SaveLocale(locale->code);
    // Raised last, so listeners already find the new locale selected and saved.
    LocaleChanged.Raise();
    return true;
}

std::string LocalizationManager::GetCurrentLocaleCode() const
{
    const Locale* selected = Localization::Selected();
    return selected ? selected->code : std::string();
}

std::string LocalizationManager::LoadSavedLocale() const
{
    return Prefs::GetString(playerPrefKey);
}

void LocalizationManager::SaveLocale(std::string_view code) const
{
    if (code.empty())
        return;
    Prefs::SetString(playerPrefKey, code);
    Prefs::Save();
}

} // namespace tapgrove

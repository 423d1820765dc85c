#pragma once

#include "engine/localization/Localization.h"
#include "engine/scene/SceneSingleton.h"
#include "game/presentation/localization/LocalizationStartupGuard.h"

namespace tapgrove {

/// Applies the saved language once the string tables are ready, and remembers the player's choice. It survives scene
/// loads; the newest one replaces an older.
class LocalizationManager : public SceneSingleton<LocalizationManager> {
public:
    static constexpr int ExecutionOrder = -500;
    static void Describe(Fields<LocalizationManager>& fields);

    /// The first locale whose code starts with `code`, or is the start of it, in any letter case.
    static const Locale* FindLocaleByPartialCode(std::string_view code);

    void OnCreate() override;

    /// For a button of the language panel.
    void SetLocale(const std::string& code) { TrySetLocaleByCode(code); }
    /// A code that matches nothing selects the fallback. False until the tables are ready.
    bool TrySetLocaleByCode(std::string_view code);
    bool TryApplyFallbackLocale();
    bool TryApplyLocale(const Locale* locale);

    std::string GetCurrentLocaleCode() const;
    std::string LoadSavedLocale() const;
    void SaveLocale(std::string_view code) const;

    /// After a locale was selected and saved.
    Event<> LocaleChanged;

private:
    Routine Initialize();
    void HandleInitializationCompleted(Localization::Status status);

    std::string playerPrefKey{LocalizationStartupGuard::LocalePrefKey};
    bool initializationCompleted = false;
};

} // namespace tapgrove

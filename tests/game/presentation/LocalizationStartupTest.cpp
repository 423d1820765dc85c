/*
 * Checks how the saved language is applied at startup, when a change of language is announced, and
 * what happens if a text table cannot be read. The tests set up the saved value or the content
 * folder, spawn a manager and let two frames pass before they read the language. Restart comes in
 * between where a test needs a new start of the game.
 */
#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"
#include "game/presentation/localization/LocalizationManager.h"
#include "support/EngineTest.h"

namespace tapgrove {
namespace {

class LocalizationStartup : public EngineTest {
protected:
    static LocalizationManager& SpawnManager()
    {
        return *Content::Spawn(R"({"components": {"LocalizationManager": {}}})").Get<LocalizationManager>();
    }
};

TEST_F(LocalizationStartup, TheSavedLanguageIsAppliedOrDropped)
{
    struct Case {
        const char *saved, *selected, *savedAfter;
    };
    // "ZH" is matched without regard to case and read back as the full code. "en-GB" selects en
    // but stays saved as it was. "fr" has no match, so en is used and the saved value is dropped.
    for (const Case& c : {Case{"", "en", ""}, Case{"zh-Hans", "zh-Hans", "zh-Hans"}, Case{"ZH", "zh-Hans", "zh-Hans"},
                          Case{"en-GB", "en", "en-GB"}, Case{"fr", "en", ""}}) {
        Restart();
        // The order matters: the value is saved after the restart and before the guard, which runs
        // before there is a manager.
        Prefs::SetString("Language", c.saved);
        LocalizationStartupGuard::EnsureSafeLocale();
        const LocalizationManager& manager = SpawnManager();
        Frames(2);
        EXPECT_EQ(manager.GetCurrentLocaleCode(), c.selected) << c.saved;
        EXPECT_EQ(manager.LoadSavedLocale(), c.savedAfter) << c.saved;
    }
}

TEST_F(LocalizationStartup, OnlyARealChangeIsAnnouncedAndTheNewestManagerStays)
{
    const Ref<LocalizationManager> older = SpawnManager();
    LocalizationManager& manager = SpawnManager();
    // No frame has passed since the manager was spawned, so a language cannot be set yet.
    EXPECT_FALSE(manager.TrySetLocaleByCode("zh-Hans"));
    Frames(2);
    EXPECT_FALSE(older);

    std::string changes;
    // Reads the saved code inside the callback, so the new language must be saved before it is
    // announced.
    manager.LocaleChanged.Add(&manager, [&] { changes += manager.LoadSavedLocale() + " "; });
    for (const char* code : {"en", "zh", "zh-Hans", "", "fr"})
        manager.SetLocale(code);
    // "en" is already selected, and "zh-Hans" is what "zh" has just chosen, so neither is
    // announced. The last two codes bring a single change back to en.
    EXPECT_EQ(changes, "zh-Hans en ");
}

TEST_F(LocalizationStartup, ABrokenTableIsReportedAndTheGameStillSpeaks)
{
    const TemporaryFolder content;
    content.Write("project.json", R"({"scenes": []})");
    // The real list of languages is copied before the content folder is switched, while PathOf
    // still leads to the shipped content.
    content.Write("text/locales.json", Files::Read(Content::PathOf("text/locales.json")));
    content.Write("text/en/a.json", R"({"hello": "Hello"})");
    // A lone brace is not valid JSON, so loading this table fails, while the English one is sound.
    content.Write("text/zh-Hans/a.json", "{");
    options.contentFolder = content.Path();
    Restart();

    const LocalizationManager& manager = SpawnManager();
    Frames(2);
    EXPECT_EQ(CountLogged("Localization init failed: "), 1);
    EXPECT_EQ(manager.GetCurrentLocaleCode(), "en");
}

} // namespace
} // namespace tapgrove

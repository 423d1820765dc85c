/*
 * Checks how texts are looked up by key, first in the selected locale and then in the project's
 * own. Most tests call OpenWith, which writes a small two-locale folder plus one extra file and
 * restarts the engine on it. The last test skips that step and compares the locales of the content
 * the engine starts with by default.
 */
#include "engine/localization/Localization.h"

#include "engine/core/Strings.h"
#include "engine/localization/LocalizedText.h"
#include "support/EngineTest.h"

#include <set>

namespace tapgrove {
namespace {

class LocalizationTest : public EngineTest {
protected:
    /// Restarts on content of its own, to which `file` is added.
    void OpenWith(std::string_view file, std::string_view text)
    {
        content.Write("project.json", R"({"scenes": []})");
        content.Write("text/locales.json", R"({"project": "en", "locales": [{"code": "zh-Hans", "name": "中文"},
                                                                            {"code": "en", "name": "English"}]})");
        content.Write("text/en/menu.json", R"({"day": "Day {0}", "quit": "Quit"})");
        content.Write("text/zh-Hans/menu.json", R"({"day": "第{0}天"})");
        content.Write(file, text);
        // The files must be complete before the restart, which is when the engine turns to this
        // folder. A fault in the project's own locale therefore already throws from here.
        options.contentFolder = content.Path();
        Restart();
    }

    static void SelectChinese() { Localization::Select(*Localization::FindLocale("zh-Hans")); }

    TemporaryFolder content;
};

TEST_F(LocalizationTest, TextsFollowTheLocaleAndFallBackToTheProjects)
{
    OpenWith("text/en/shop.json", R"({"leave": "Leave"})");
    const Object listener;
    int changes = 0;
    Localization::Changed().Add(&listener, [&] { ++changes; });
    EXPECT_EQ(LocalizedText("day").Format(2), "Day 2");

    SelectChinese();
    SelectChinese();
    // Selecting the locale that is already selected raises no event.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(LocalizedText("day").Format(2), "第2天");
    // Only the English files have this key, so the project's text stands in.
    EXPECT_EQ(LocalizedText("leave").Text(), "Leave");
    EXPECT_EQ(LocalizedText("unknown").TextOr("plain"), "plain");
    EXPECT_EQ(LocalizedText().TextOr("plain"), "plain");

    content.Write("text/zh-Hans/shop.json", R"({"leave": "离开"})");
    // The Chinese texts were read before this file was written, so they must be dropped for it to
    // be seen.
    Localization::ClearCache();
    EXPECT_EQ(LocalizedText("leave").Text(), "离开");

    Localization::StartAsync();
    EXPECT_FALSE(Localization::IsDone());
    Frames();
    EXPECT_EQ(Localization::GetStatus(), Localization::Status::Succeeded);
}

TEST_F(LocalizationTest, AKeyGivenTwiceFailsTheStartAndLeavesTheProjectsTexts)
{
    // The Chinese menu.json already has "day", so the clash is between two files of one locale.
    OpenWith("text/zh-Hans/shop.json", R"({"day": "again"})");
    Localization::StartAsync();
    Frames();
    EXPECT_EQ(Localization::GetStatus(), Localization::Status::Failed);
    EXPECT_NE(Localization::Failure().find("text/zh-Hans/shop.json"), std::string::npos);

    SelectChinese();
    // Selecting the failed locale still works, with the project's texts in its place.
    EXPECT_EQ(LocalizedText("quit").Text(), "Quit");
    EXPECT_TRUE(TakeError("same key"));

    // Here one file of the project's locale repeats a key. There is nothing to fall back on, so
    // the restart itself throws.
    EXPECT_THROW(OpenWith("text/en/shop.json", R"({"leave": "Leave", "leave": "Go"})"), ContentError);
}

TEST_F(LocalizationTest, AnAuthoredKeyMustExist)
{
    OpenWith("data/texts.json", R"(["quit", "", null, "unknown"])");
    Content::Read("data/texts.json", [](const FieldReader& list) {
        LocalizedText text;
        // The same text is reused, so the empty and null elements must also clear the "quit" read
        // before them.
        for (std::size_t i = 0; i < 3; ++i) {
            ReadField(list.Element(i), text);
            EXPECT_EQ(text.Text(), i == 0 ? "Quit" : "");
        }
        EXPECT_THROW(ReadField(list.Element(3), text), ContentError);
    });
}

/// Every key of a locale, with the placeholders of its text.
std::set<std::string> Shapes(const Locale& locale)
{
    // LocalizedText answers for the selected locale, so it must be this one before its texts are
    // read.
    Localization::Select(locale);
    std::set<std::string> shapes;
    for (const std::string& key : Localization::Keys(locale)) {
        const std::string text = LocalizedText(key).Text();
        EXPECT_TRUE(!IsBlank(text) && TryFormat(text, FormatArgs(10, 1))) << locale.code << ": " << key;
        shapes.insert(key);
        // A "day" whose text is "Day {0}" yields the shapes "day" and "day {0}". Whatever stands
        // between the braces counts, so a differing number format is a mismatch too.
        for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1))
            shapes.insert(key + " " + text.substr(at, text.find('}', at) + 1 - at));
    }
    return shapes;
}

TEST_F(LocalizationTest, ShippedLocalesHaveTheSameKeysAndPlaceholders)
{
    ASSERT_GE(Localization::Locales().size(), 2u);
    for (const Locale& locale : Localization::Locales()) {
        // Starts with the first locale's shapes. Those found in the other locale are struck out
        // and those found only there are added, so what is left is the difference in both
        // directions, and a failure prints it.
        std::set<std::string> unmatched = Shapes(Localization::Locales()[0]);
        for (const std::string& shape : Shapes(locale)) {
            if (unmatched.erase(shape) == 0)
                unmatched.insert(shape);
        }
        EXPECT_EQ(unmatched, std::set<std::string>()) << locale.code;
    }
}

} // namespace
} // namespace tapgrove

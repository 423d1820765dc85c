/*
 * Checks that a label with a key follows the chosen language until code sets its text, and that
 * text shrinks to fit its box. The first test writes its own small content folder and restarts the
 * engine on it; the second uses a plain label.
 */
#include "engine/ui/Text.h"

#include "engine/localization/Localization.h"
#include "engine/ui/UiTest.h"

namespace tapgrove {
namespace {

using Texts = UiTest;

TEST_F(Texts, FollowTheLocaleUntilCodeSetsThem)
{
    dataFolder.Write("project.json", R"({"scenes": []})");
    dataFolder.Write("text/locales.json",
                     R"({"project": "en", "locales": [{"code": "en", "name": "en"}, {"code": "zh", "name": "zh"}]})");
    dataFolder.Write("text/en/menu.json", R"({"quit": "Leave the meadow"})");
    dataFolder.Write("text/zh/menu.json", R"({"quit": "退出"})");
    options.contentFolder = dataFolder.Path();
    // The files and the folder option must be in place first, because the engine picks them up as
    // it starts.
    Restart();

    SpawnCanvas(R"({"name": "Label", "active": false, "components": {"Text": {"key": "quit"}}})");
    Text& label = At<Text>("Label");
    EXPECT_EQ(label.GetText(), "Leave the meadow");
    const float englishWidth = label.PreferredWidth();

    Localization::Select(*Localization::FindLocale("zh"));
    EXPECT_LT(label.PreferredWidth(), englishWidth);
    EXPECT_EQ(label.GetText(), "退出");

    // Setting the very same words still cuts the label off from its key, so going back to English
    // leaves it unchanged.
    label.SetText(label.GetText());
    Localization::Select(*Localization::ProjectLocale());
    EXPECT_EQ(label.GetText(), "退出");
}

TEST_F(Texts, ShrinkToTheirBoxAndSayWhenThatIsNotEnough)
{
    SpawnCanvas(R"({"name": "Label", "size": [200, 50], "components": {"Text": {}}})");
    Text& label = At<Text>("Label");
    label.SetText("Short");
    EXPECT_EQ(label.FittedFontSize(), label.FontSize());
    label.SetText("Somewhat longer");
    EXPECT_LT(label.FittedFontSize(), label.FontSize());
    EXPECT_FALSE(label.Overflows());
    // One unbroken run of 200 letters does not fit even at the smallest size, so shrinking has a
    // limit.
    label.SetText(std::string(200, 'm'));
    EXPECT_TRUE(label.Overflows());
}

} // namespace
} // namespace tapgrove

/*
 * Opens the game's screens one after another and checks that what they show can be read and
 * tapped, once for each language in the list at the end. The first test plays a run from the
 * splash to the boss reward and stops at every new screen; the second shows the result panels
 * directly. `Inspect` does the checking for a whole screen at several window sizes, and
 * `InspectEachOffer` for single offers in a choice panel. The steps of the long test build on each
 * other, so a screen opened for a check has to be closed before play can go on.
 */
#include "engine/localization/Localization.h"
#include "engine/scene/Scene.h"
#include "game/presentation/panels/GameResultPanelController.h"
#include "game/progression/backpack/SkillInventoryCard.h"
#include "game/progression/backpack/SkillInventoryPanel.h"
#include "game/progression/enhancements/EnhancementManager.h"
#include "game/progression/offers/EnhancementChoiceUI.h"
#include "game/progression/offers/SkillChoiceUI.h"
#include "game/progression/shop/ShopManager.h"
#include "game/progression/skills/SkillManager.h"
#include "playtest/Player.h"
#include "support/ScenarioTest.h"
#include "support/Usability.h"

namespace tapgrove {
namespace {

using Prompt = Player::Prompt;

/// Walks the game's screens in the language of its parameter. That every key exists in every language is checked when
/// the content loads, and by `LocalizationTest`.
class Screens : public ScenarioTest, public testing::WithParamInterface<const char*> {
protected:
    // The language has to be on disk before the first launch, which reads it from there.
    Screens() { dataFolder.Write("prefs.json", fmt::format(R"({{"Language": "{}"}})", GetParam())); }

    /// `landmark` is the path of something that only this screen shows.
    void Inspect(std::string_view landmark, double settleSeconds = 0.6)
    {
        SCOPED_TRACE(landmark);
        EXPECT_TRUE(WaitUntil([&] { return Look().ByPath(landmark).has_value(); }));
        Wait(settleSeconds);
        // The sizes are 4:3, 21:9 and 16:9. The last one stays in force, so the taps that follow
        // happen at 1280 x 720.
        for (const Vec2 size : {Vec2(1024, 768), Vec2(2520, 1080), Vec2(1280, 720)}) {
            Resize(size);
            Frames(2);
            for (SceneObject* root : Scene::Roots())
                ExpectUsable(*root);
        }
    }

    /// A catalogue is larger than any one draw.
    template <class Panel, class Kind>
    void InspectEachOffer(Panel& panel, const std::vector<Offer<Kind>>& offers)
    {
        // Offers are shown one at a time, so a failure names the one whose text does not fit.
        for (const Offer<Kind>& offer : offers) {
            panel.Show({offer}, {});
            Frames();
            ExpectUsable(panel.Owner());
            EXPECT_TRUE(Look().ByText(offer.name)) << offer.name;
        }
    }

    void PlayTo(Prompt prompt)
    {
        player.PlayUntil([&] { return player.WaitForPrompt() == prompt; });
    }

    Player player{*this};
};

TEST_P(Screens, CanBeReadAndTappedAtEveryAspectRatio)
{
    Launch();
    Inspect("Splash/Progress");
    player.WaitFor(Prompt::Menu);
    // Stops the test here, as all later checks would otherwise judge the wrong language.
    ASSERT_EQ(Localization::Selected()->code, GetParam());
    for (const std::string& key : Localization::Keys(*Localization::Selected()))
        ExpectGlyphs(*Localization::Find(key));

    Inspect("Front/Quit");
    TapPath("Front/Language");
    Inspect("LanguagePanel/Back");
    TapPath("LanguagePanel/Back");
    TapPath("Front/NewGame");
    Inspect("WeaponPicker/Back");
    TapPath("Board/First");
    Inspect("ChapterBanner/Label");
    Inspect("Rules/Label");
    TapPath("Board/Purse");
    Inspect("DayBanner/Label", 0.3);
    Inspect("TapHint/Label");

    // A late game's belongings and numbers.
    const auto skills = SkillManager::Instance();
    auto& backpack = *Scene::Find<SkillInventoryPanel>();
    // The same skill is given twice to get a stacked card as well as single ones.
    for (const SkillId id :
         {SkillId::BaseDamageBoost, SkillId::BaseDamageBoost, SkillId::FirstWaveClickBoost, SkillId::DamageAll})
        EXPECT_TRUE(backpack.TryAcceptOffer(skills->CreateOption(*skills->GetDefinition(id)), nullptr, true));
    ShopManager::Instance()->AddCoins(9999);
    skills->OverrideBaseClickDamage(1, 1);
    Press(player.Humans().at(0));
    Inspect("FieldTooltip/Info");
    Release();
    // From here on the damage is a range of four-digit numbers, which takes more room than "1-1".
    skills->OverrideBaseClickDamage(3000, 4000);
    TapPath("PauseButton");
    Inspect("SaveAndQuit");
    TapPath("PausePanel/Continue");
    TapPath("OwnedSkill");
    Inspect("Preview/Hint");
    TapPath("CardFocus");

    PlayTo(Prompt::Shop);
    Inspect("Leave");
    // The pointer has to rest on a potion for its tooltip to be there, so the checks come between
    // the move and the tap.
    for (const ScreenObject& potion : Look().WithComponent("PotionOfferDragSource")) {
        MoveTo(potion);
        ExpectUsable(*potion.object);
        ExpectUsable(*Scene::FindObject("PotionTooltip"));
        Tap(potion);
    }
    // 99 is an upper bound for the draw; the checks run over as many offers as come back.
    InspectEachOffer(*SkillChoiceUI::Instance(), skills->DrawSkillOptions(99));
    InspectEachOffer(*EnhancementChoiceUI::Instance(), EnhancementManager::Instance()->DrawEnhancementOptions(99));
    PlayTo(Prompt::BossReward);
    Inspect("BossReward/Board/Hint");
}

TEST_P(Screens, TheResultsCanBeRead)
{
    for (const bool won : {true, false}) {
        Launch("Gameplay");
        // The panel is fetched with `Search::All` and told to show itself, so no run has to be won
        // or lost first.
        GameResultPanelController& panel = *Scene::Find<GameResultPanelController>(Search::All);
        won ? panel.ShowWin() : panel.ShowLose();
        Inspect(won ? "Win/Note" : "Loss/Note");
    }
}

INSTANTIATE_TEST_SUITE_P(Language, Screens, testing::Values("en", "zh-Hans"));

} // namespace
} // namespace tapgrove

#include "engine/localization/Localization.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/match/input/ClickManager.h"
#include "game/progression/enhancements/EnhancementManager.h"
#include "game/progression/offers/EnhancementChoiceUI.h"
#include "game/progression/offers/SkillChoiceUI.h"
#include "game/progression/skills/SkillManager.h"
#include "game/units/resources/ResourceNode.h"
#include "playtest/Player.h"
#include "support/ScenarioTest.h"

namespace tapgrove {
namespace {

using SkillScenario = ScenarioTest;

TEST_F(SkillScenario, TheReadoutFollowsAPurchaseAndCanBePutAway)
{
    Launch("Gameplay");
    Player(*this).TakeOpeningPick();
    const auto skills = SkillManager::Instance();
    const ClickDamageSnapshot before = skills->GetNextClickDamageSnapshot();
    EXPECT_TRUE(Look().ByText(Format("{0}-{1}", before.preCritMin, before.preCritMax)));

    skills->AddFlatDamageBonus(100);
    const std::string range = Format("{0}-{1}", before.preCritMin + 100, before.preCritMax + 100);
    for (const auto& [button, shown] : {std::pair{"Hide Info", false}, std::pair{"Show Info", true}}) {
        TapText(button);
        Wait(0.5);
        EXPECT_EQ(Look().Shows(range), shown);
    }
}

TEST_F(SkillScenario, ATapHealsAResourceOnlyWithTheSkill)
{
    Launch("Gameplay");
    Player(*this).TakeOpeningPick();
    const int clicks = ClickManager::Instance()->Remaining();
    ResourceNode& tree = *ResourceNode::FindLive(ResourceCategory::Timber).front();
    tree.ApplySaveState(1, tree.MaxHealth());

    Tap(tree);
    EXPECT_EQ(tree.CurrentHealth(), 1);
    SkillManager::Instance()->TryApplyPredefinedSkill(SkillId::HealthRecoverClick);
    Tap(tree);
    EXPECT_GT(tree.CurrentHealth(), 1);
    EXPECT_EQ(ClickManager::Instance()->Remaining(), clicks - 1);
}

TEST_F(SkillScenario, EveryOfferFitsItsCardInEveryLanguage)
{
    Launch("Gameplay");
    Player(*this).WaitFor(Player::Prompt::OpeningPick);
    const auto expectLegible = [this](auto& panel, const auto& offers) {
        for (const auto& offer : offers) {
            panel.Show({offer}, {});
            Frames();
            bool named = false;
            for (const Text* text : panel.Owner().template GetAllInChildren<Text>(Search::Active)) {
                EXPECT_TRUE(!text->Overflows() && text->FittedFontSize() >= 26) << text->GetText();
                named = named || text->GetText() == offer.name;
            }
            EXPECT_TRUE(named) << offer.name;
        }
    };
    for (const Locale& locale : Localization::Locales()) {
        Localization::Select(locale);
        for (SkillChoiceUI* panel : Scene::FindAll<SkillChoiceUI>(Search::All))
            expectLegible(*panel, SkillManager::Instance()->DrawSkillOptions(99));
        expectLegible(*EnhancementChoiceUI::Instance(), EnhancementManager::Instance()->DrawEnhancementOptions(99));
    }
}

} // namespace
} // namespace tapgrove

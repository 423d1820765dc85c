/*
 * Checks two effects of skills on a running game: the damage readout follows a bonus and can be
 * hidden, and a tap heals a resource once the healing skill is owned. Both tests take the opening
 * pick first, so that the turn has begun.
 */
#include "game/match/input/ClickManager.h"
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
    // A flat bonus moves both ends of the range, so 10-20 would become 110-120.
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
    // At 1 health there is room to heal, so a tap that does nothing can be told from one that
    // heals.
    tree.ApplySaveState(1, tree.MaxHealth());

    Tap(tree);
    EXPECT_EQ(tree.CurrentHealth(), 1);
    SkillManager::Instance()->TryApplyPredefinedSkill(SkillId::HealthRecoverClick);
    Tap(tree);
    EXPECT_GT(tree.CurrentHealth(), 1);
    // Two taps cost one click: the first, without the skill, had no effect and was free.
    EXPECT_EQ(ClickManager::Instance()->Remaining(), clicks - 1);
}

} // namespace
} // namespace tapgrove

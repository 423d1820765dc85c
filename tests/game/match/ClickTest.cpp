/*
 * Checks the budget of clicks on its own, then what a tap in the world hits and costs during a
 * run. ClickBudget works on a lone ClickManager; PlayerInput adds a camera and input controller to
 * a small run and taps through screen positions. Both expect a budget that starts at 5.
 */
#include "SmallRun.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/match/input/ClickTargetProxy.h"
#include "game/progression/skills/SkillManager.h"
#include "game/units/camp/HouseStructure.h"

namespace tapgrove {
namespace {

class ClickBudget : public EngineTest {
protected:
    ClickBudget() { Frames(); }

    ClickManager& clicks = *Content::Spawn(R"({"components": {"ClickManager": {}}})").Get<ClickManager>();
};

TEST_F(ClickBudget, TheNightRestoresUpToTheCapAndTakesNothingAway)
{
    // The cap is 5 and a night gives 2: from 4 it stops at 5, while 9 is already above the cap and
    // stays.
    for (const auto& [before, after] : {std::pair{0, 2}, {4, 5}, {5, 5}, {9, 9}}) {
        clicks.ResetClicks(before);
        clicks.RestoreAfterNight();
        EXPECT_EQ(clicks.Remaining(), after);
    }
    clicks.ResetClicks(0);
    EXPECT_FALSE(clicks.TryConsumeOne());
    clicks.IncreaseNightRestore(2);
    clicks.DecreaseNightRestore(1);
    // The restore is now 2 + 2 - 1 = 3.
    clicks.RestoreAfterNight();
    EXPECT_EQ(clicks.Remaining(), 3);
}

TEST_F(ClickBudget, OnlyACapThatFallsTakesClicks)
{
    clicks.AddClicks(5);
    // The list works as a sequence. From 10 clicks, raising the cap to 8 changes nothing, but
    // lowering it from 8 to 7 cuts to 7. A bonus of -4 counts as 0, so the cap is 5, and raising
    // it to 14 gives no clicks by itself.
    for (const auto& [bonus, remaining] : {std::pair{0, 10}, {3, 10}, {3, 10}, {2, 7}, {-4, 5}, {9, 5}}) {
        clicks.SetAdditionalClickCap(bonus);
        EXPECT_EQ(clicks.Remaining(), remaining) << bonus;
    }
    clicks.ResetClicks();
    EXPECT_EQ(clicks.Remaining(), 14);
}

TEST_F(ClickBudget, ASavedBudgetIsCutToItsCap)
{
    clicks.ApplySaveData({.remaining = 9, .nightRestore = -1});
    EXPECT_EQ(clicks.Remaining(), 5);
    EXPECT_EQ(clicks.NightRestoreAmount(), 0);
    // The saved cap is 6 + 3 = 9, so 20 remaining clicks become 9.
    clicks.ApplySaveData({.remaining = 20, .initialClicks = 9, .baseInitialClicks = 6, .additionalClickCap = 3});
    EXPECT_EQ(clicks.Remaining(), 9);
    EXPECT_EQ(clicks.InitialClicks(), 9);
}

/// A click deals 1.
class PlayerInput : public SmallRun {
protected:
    PlayerInput()
    {
        Begin("[{}]");
        Content::Spawn(R"({"components": {"Camera": {}, "PlayerInputController": {}}})");
        SkillManager::Instance()->OverrideBaseClickDamage(1, 1);
    }

    HumanBase& AddHuman(Vec2 position)
    {
        HumanBase& human =
            *Instantiate(Content::LoadTemplate("units/Lumberjack"), {.position = position}).Get<HumanBase>();
        human.SuppressNextTraitAssignment();
        run->RegisterHuman(&human);
        return human;
    }

    void TapWorld(Vec2 point) { Tap(Camera::Main()->WorldToScreen(point)); }
    static bool IsHurt(const HumanBase& human) { return human.HP() < human.GetMaxHP(); }
};

TEST_F(PlayerInput, APressGoesToTheHumanInFront)
{
    Instantiate(Content::LoadTemplate("world/Tree"), {.position = Vec2(0, -0.6f)});
    const HumanBase& behind = AddHuman({0, 0.2f});
    // The human lowest on the screen is in front. It is added second, so neither the first nor the
    // last one added would pass by chance.
    const HumanBase& front = AddHuman({0, 0});
    const HumanBase& further = AddHuman({0, 0.4f});
    TapWorld({0, 0.8f});
    EXPECT_TRUE(IsHurt(front));
    EXPECT_FALSE(IsHurt(behind) || IsHurt(further));
    EXPECT_EQ(clicks->Remaining(), 4);
}

TEST_F(PlayerInput, NothingIsHitThroughTheInterfaceWithoutClicksOrAtNight)
{
    const HumanBase& human = AddHuman({0, 0});
    SceneObject& cover = Content::Spawn(
        R"({"components": {"Canvas": {}}, "children": [{"stretch": [0, 0, 0, 0], "components": {"Image": {}}}]})");
    // The image covers the whole screen and takes the tap, so no click is spent.
    Tap(human);
    cover.Destroy();
    EXPECT_EQ(clicks->Remaining(), 5);

    clicks->ResetClicks(0);
    Frames();
    Tap(human);
    // The message shows that this tap got past the interface and failed for lack of clicks.
    EXPECT_TRUE(Logged("No remaining clicks."));

    clicks->ResetClicks();
    run->TriggerEndActions();
    Tap(human);
    EXPECT_EQ(clicks->Remaining(), 5);
    EXPECT_FALSE(IsHurt(human));
}

TEST_F(PlayerInput, AProxyStandsForItsTarget)
{
    HumanBase& human = AddHuman({-4, 0});
    SceneObject& patch = Content::Spawn(R"({"position": [3, 3], "components": {"CircleCollider": {}}})");
    Tap(patch);
    // A collider without a click target costs nothing.
    EXPECT_EQ(clicks->Remaining(), 5);
    // The patch is far from the human, so the damage below can come only through the binding.
    Game::ClickTargetProxy::Bind(patch.Get<Collider>(), &human);
    Tap(patch);
    EXPECT_TRUE(IsHurt(human));
}

TEST_F(PlayerInput, TheHouseCostsAClickAndANodeNone)
{
    const SceneObject& tree = Instantiate(Content::LoadTemplate("world/Tree"), {.position = Vec2(-4, 0)});
    const HouseStructure& house = *Instantiate(Content::LoadTemplate("world/House")).Get<HouseStructure>();
    Wait(1);
    const std::string whole = house.GetHoverInfo();
    Tap(tree);
    EXPECT_EQ(clicks->Remaining(), 5);
    Tap(house);
    EXPECT_EQ(clicks->Remaining(), 4);
    // The hover text is compared with the one taken before the taps, to show that the paid click
    // had an effect on the house.
    EXPECT_NE(house.GetHoverInfo(), whole);
}

} // namespace
} // namespace tapgrove

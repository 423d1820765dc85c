/*
 * Pins down the arithmetic of a resource node's health, its day shield and the event raised when
 * the field runs empty. Most checks read the return value of a strike or a heal, which is the
 * amount that really took effect, or the hover text with health over capacity.
 */
#include "FieldTest.h"
#include "game/units/resources/ResourceShieldController.h"

namespace tapgrove {
namespace {

using ResourceNodeTest = FieldTest;

TEST_F(ResourceNodeTest, AStrikeTakesAtMostWhatIsLeft)
{
    // Held by Ref because the node is destroyed later on, and the test then asks whether it is
    // gone.
    const Ref<ResourceNode> bush = Plant("BerryBush", 5);
    EXPECT_EQ(bush->Strike(-2), 0);
    EXPECT_EQ(Scene::FindObject("BerryBushHit"), nullptr);
    EXPECT_EQ(bush->Strike(2), 2);
    EXPECT_NE(Scene::FindObject("BerryBushHit"), nullptr);
    EXPECT_EQ(bush->GetHoverInfo(), "BerryBush\nBerries: 3/5");

    // Only 3 of 5 are left, so the strike reports 3. Until its object goes, the emptied node takes
    // neither strikes nor healing.
    EXPECT_EQ(bush->Strike(5), 3);
    EXPECT_EQ(bush->Strike(5), 0);
    EXPECT_EQ(bush->HealResource(5), 0);
    Wait(2);
    EXPECT_FALSE(bush);
    EXPECT_EQ(Scene::FindObject("BerryBushHit"), nullptr);
}

TEST_F(ResourceNodeTest, BonusesCapacityAndHealingAddUp)
{
    ResourceNode& tree = Plant("Tree", 4);
    const auto expectHealth = [&](const std::string& health) {
        EXPECT_EQ(tree.GetHoverInfo(), "Tree\nHealth: " + health);
    };
    tree.Strike(2);
    tree.ApplyResourceHealthBonus(5);
    expectHealth("7/9");
    // A bonus replaces the one before: capacity is 4 + 2 = 6, not 9 + 2. Health of 7 is cut to the
    // new capacity, not lowered by the difference of 3.
    tree.ApplyResourceHealthBonus(2);
    expectHealth("6/6");
    tree.IncreaseCapacity(2);
    // The same bonus again adds nothing: the base is 6 by now, and 6 + 2 = 8.
    tree.ApplyResourceHealthBonus(2);
    expectHealth("6/8");
    EXPECT_EQ(tree.HealResource(5), 2);
    EXPECT_FALSE(tree.CanReceiveResourceHealing());
    // Saved health of 12 is cut to the saved capacity of 9.
    tree.ApplySaveState(12, 9);
    expectHealth("9/9");
}

TEST_F(ResourceNodeTest, AShieldStopsOneLethalHitAndAllOthersThatDay)
{
    ResourceNode& tree = Plant("Tree", 5);
    tree.Shield().ApplyShield();
    // A strike that leaves 3 of 5 is not lethal, so it goes through and does not use up the
    // shield.
    EXPECT_EQ(tree.Strike(2), 2);
    tree.Shield().ResetForNewDay();
    EXPECT_NE(Scene::FindObject("ShieldIndicator"), nullptr);

    EXPECT_EQ(tree.Strike(3), 0);
    // One of 3 would not be lethal, yet the spent shield still covers the rest of the day. The
    // next reset ends that without renewing it.
    EXPECT_EQ(tree.Strike(1), 0);
    EXPECT_EQ(Scene::FindObject("ShieldIndicator"), nullptr);
    tree.Shield().ResetForNewDay();
    EXPECT_EQ(tree.Strike(3), 3);

    ResourceNode& mineral = Plant("Mineral", 1);
    mineral.Shield().ApplyShield();
    mineral.Shield().ClearAllShields();
    EXPECT_EQ(mineral.Strike(1), 1);
}

TEST_F(ResourceNodeTest, DepletionNeedsEveryKindGoneAndIsNotRaisedByLeavingTheScene)
{
    int raised = 0;
    ResourceRetaskManager::AllResourcesDepleted.Add(ResourceRetaskManager::Instance().Get(), [&] { ++raised; });
    HumanManager::Instance()->Owner().Destroy();
    EXPECT_FALSE(ResourceRetaskManager::Instance()->AreAllResourcesDepleted());

    ResourceNode& mineral = Plant("Mineral", 1);
    Plant("Tree", 1).Strike(1);
    Frames();
    EXPECT_EQ(raised, 0);
    mineral.Strike(1);
    Frames();
    EXPECT_EQ(raised, 1);

    Plant("Tree", 1);
    // Leaving the scene removes the tree without a strike; the field then counts as depleted, but
    // the event must stay silent.
    Scene::Load("MainMenu");
    Frames(2);
    EXPECT_TRUE(ResourceRetaskManager::Instance()->AreAllResourcesDepleted());
    EXPECT_EQ(raised, 1);
}

} // namespace
} // namespace tapgrove

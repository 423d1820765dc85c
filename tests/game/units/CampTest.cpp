/*
 * Exercises the camp's economy: timber turns into a house and its upgrades, metal and berries into
 * armor and health, and a counter shows the timber left over. The tests feed the stockpile through
 * ResourceManager and read the effect on humans, on the house or on the text. Stock added now must
 * reach humans already on the field as well as those placed later, and must not reach anyone
 * twice.
 */
#include "FieldTest.h"
#include "engine/localization/Localization.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Text.h"
#include "game/units/camp/HouseStructure.h"
#include "game/units/camp/TimberUI.h"

namespace tapgrove {
namespace {

using CampTest = FieldTest;

TEST_F(CampTest, TimberBuildsTheHouseAndThenUpgradesIt)
{
    struct Case {
        int timber, left;
        float bonus;
        int hp;
    };
    // The house takes 6 timber and its first upgrade another 6, so 13 leaves 1. Building heals 30%
    // of 30 HP and the upgrade 60%: 1 + 9 = 10, then 10 + 18 = 28. With 30 timber the healing
    // stops at the maximum.
    for (const Case& c : {Case{5, 5, 0, 1}, Case{6, 0, 0.3f, 10}, Case{13, 1, 0.6f, 28}, Case{30, 0, 1, 30}}) {
        SCOPED_TRACE(c.timber);
        ClearField();
        Worker& human = Place("Lumberjack");
        // Leaves 1 HP, so that each healing step shows in full.
        human.TakeDamage(29);
        ResourceManager::Instance()->AddTimber(c.timber);
        EXPECT_EQ(ResourceManager::Instance()->Timber(), c.left);
        EXPECT_EQ(Scene::FindAll<HouseStructure>().size(), c.bonus > 0 ? 1u : 0u);
        EXPECT_FLOAT_EQ(human.GetReproductionChance(), c.bonus);
        EXPECT_FLOAT_EQ(Place("Miner").GetReproductionChance(), c.bonus);
        EXPECT_EQ(human.HP(), c.hp);
    }
}

TEST_F(CampTest, AHouseClickedToPiecesTakesItsBonusesAlongAndTheNextStartsOver)
{
    Worker& human = Place("Lumberjack", {-3, 0}, {BossTraitId::FertilityBoost});
    ResourceManager::Instance()->AddTimber(12);
    const Ref<HouseStructure> house = Scene::Find<HouseStructure>();
    // A point on the picture, used to tell whether the house can still be hit there.
    const Vec2 door = house->Owner().FindChild("Picture")->Position() + Vec2(0, 0.3f);
    EXPECT_EQ(Physics::OverlapPoint(door).size(), 1u);
    house->ApplyClickDamage(55);
    EXPECT_EQ(house->GetHoverInfo(), "Increase60%Reproduction Chance，Restore60%Health，5/60HP");

    // More than the 5 HP left. The collider goes at once, while the object itself may linger for
    // up to three seconds.
    house->ApplyClickDamage(7);
    EXPECT_TRUE(Physics::OverlapPoint(door).empty());
    EXPECT_TRUE(WaitUntil([&] { return !house; }, 3));
    // The trait's own 0.2 remains once the house's 0.6 is taken away. Adding and subtracting
    // floats need not return exactly 0.2, hence the tolerance.
    EXPECT_NEAR(human.GetReproductionChance(), 0.2f, 1e-6);

    ResourceManager::Instance()->AddTimber(6);
    EXPECT_FLOAT_EQ(Scene::Find<HouseStructure>()->GetHealPercent(), 0.3f);
}

TEST_F(CampTest, MetalAndBerriesReachTheLivingAndThoseWhoComeLaterOnce)
{
    Worker& early = Place("Lumberjack");
    Worker& aloof = Place("Lumberjack");
    aloof.SetIgnoreResourceBonuses(true);
    ResourceManager::Instance()->AddMetal(2);
    ResourceManager::Instance()->AddBerry(3);
    // The second human is placed after the stock came in. Both then have the bonuses applied again
    // and their traits reset, yet stay at 2 × 3 armor and 30 + 3 × 5 HP.
    for (Worker* human : {&early, &Place("Lumberjack")}) {
        ResourceManager::Instance()->ApplyCurrentBonuses(human);
        TraitContainer::Of(*human).ResetTraitEffects();
        EXPECT_EQ(human->GetArmorValue(), 6);
        EXPECT_EQ(human->HP(), 45);
    }
    EXPECT_EQ(aloof.GetArmorValue(), 0);
    EXPECT_EQ(aloof.HP(), 30);

    // A restored stockpile gives only what is still missing.
    ResourceManager::Instance()->ApplySaveData(-4, 3, 1);
    // Negative timber counts as none. The third metal adds 3 armor, while a berry count below the
    // present one takes no health back.
    EXPECT_EQ(ResourceManager::Instance()->Timber(), 0);
    EXPECT_EQ(early.GetArmorValue(), 9);
    EXPECT_EQ(early.HP(), 45);
}

TEST_F(CampTest, TheCounterFollowsTheStockpileAndTheLanguageAndSurvivesABadFormat)
{
    const Text& shipped = *Content::Spawn(R"({"include": "gameplay/TimberCounter"})").GetInChildren<Text>();
    // Six of the eight go straight into the house, so the counter shows 2.
    ResourceManager::Instance()->AddTimber(8);
    EXPECT_EQ(shipped.GetText(), "Timber: 2");
    Localization::Select(*Localization::FindLocale("zh-Hans"));
    EXPECT_EQ(shipped.GetText(), "木材：2");

    // The pattern asks for a second argument, which the counter does not supply, so the default
    // text is used and the complaint is logged once.
    const Text& broken =
        *Content::Spawn(R"({"components": {"Text": {}, "TimberUI": {"tmpText": ".", "format": "{1}"}}})").Get<Text>();
    ResourceManager::Instance()->AddTimber(1);
    EXPECT_EQ(broken.GetText(), "Timber: 3");
    EXPECT_EQ(CountLogged("TimberUI format string '{1}' is invalid. Falling back to default."), 1);
}

} // namespace
} // namespace tapgrove

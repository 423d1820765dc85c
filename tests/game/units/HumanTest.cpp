/*
 * Covers a single human outside the night's work: damage and armor, limits of the stats, death,
 * animation, walking, facing and hover text. Most tests place a worker with known stats, hit or
 * move it, let some time pass and compare its state. The waits matter, since many readings are
 * taken during a tween or just after one. Tables run their cases on one field unless they clear
 * it.
 */
#include "FieldTest.h"
#include "engine/animation/SkeletonRenderer.h"
#include "game/presentation/tweening/TweenService.h"
#include "game/progression/skills/SkillManager.h"

#include <climits>

namespace tapgrove {
namespace {

using HumanTest = FieldTest;

TEST_F(HumanTest, ArmorAbsorbsFirstUnlessTheHitPierces)
{
    struct Case {
        int armor, damage;
        bool pierces;
        int hpLeft, armorLeft;
    };
    // Armor takes what it can and health the rest: 8 against 5 armor leaves 30 - 3 = 27. Health
    // may fall below zero, as 37 damage gives -7. A piercing hit leaves all 100 armor in place,
    // and INT_MAX less 5 absorbed ends at 35 - INT_MAX without overflow.
    for (const Case& c :
         {Case{5, 3, false, 30, 2}, Case{5, 8, false, 27, 0}, Case{0, 37, false, -7, 0}, Case{5, 0, false, 30, 5},
          Case{100, 5, true, 25, 100}, Case{5, INT_MAX, false, 35 - INT_MAX, 0}}) {
        Worker& human = Place("Lumberjack");
        human.SetArmorValue(c.armor);
        human.ApplyManualClickDamage(c.damage, c.pierces, false);
        EXPECT_EQ(human.HP(), c.hpLeft) << c.damage;
        EXPECT_EQ(human.GetArmorValue(), c.armorLeft) << c.damage;
    }
    // These lines come from the case of 8 damage against 5 armor and from the piercing one.
    EXPECT_TRUE(Logged("Lumberjack absorbed 5 damage with armor. Armor left: 0"));
    EXPECT_TRUE(Logged("Lumberjack took 3 damage. Remaining HP: 27"));
    EXPECT_TRUE(Logged("Lumberjack took 5 pure damage. Remaining HP: 25"));
}

TEST_F(HumanTest, ARescaleRoundsHalvesToEvenAndNeverKills)
{
    struct Case {
        int hp, maxHP, newMax, newHP;
    };
    // 15 of 30 scaled to 15 is 7.5 and becomes 8, while 5 of 10 scaled to 5 is 2.5 and becomes 2.
    // One of 60 would round to 0 but keeps 1 HP; zero stays zero. A new maximum of 0 counts as 1,
    // and full health at INT_MAX must come out exact.
    for (const Case& c : {Case{15, 30, 15, 8}, Case{5, 10, 5, 2}, Case{1, 60, 15, 1}, Case{30, 30, 0, 1},
                          Case{0, 30, 60, 0}, Case{30, 30, INT_MAX, INT_MAX}}) {
        Worker& human = Place("Lumberjack");
        // Only sets up the starting pair; the scaling under test is done by the later call with
        // true.
        human.SetMaxHP(c.maxHP, false);
        human.SetCurrentHP(c.hp);
        human.SetMaxHP(c.newMax, true);
        EXPECT_EQ(human.HP(), c.newHP) << c.hp << "/" << c.maxHP;
    }
}

TEST_F(HumanTest, StatsSaturateAndALethalHitStillKills)
{
    Worker& human = Place("Miner", {2, 0}, {BossTraitId::MinerArmor});
    // The second pass starts from values that are already at the limit, where one more addition
    // would wrap round.
    for (int i = 0; i < 2; ++i) {
        ResourceManager::Instance()->AddBerry(INT_MAX);
        ResourceManager::Instance()->AddMetal(INT_MAX);
        human.RestoreHP(INT_MAX);
        human.AddStrikeAmount(INT_MAX);
    }
    EXPECT_EQ(human.HP(), INT_MAX);
    EXPECT_EQ(human.GetArmorValue(), INT_MAX);
    EXPECT_EQ(human.StrikeAmount(), INT_MAX);

    // Health and armor are both at INT_MAX here, so together they exceed what a single int of
    // damage could remove.
    human.TakeLethalDamage();
    EXPECT_TRUE(human.IsDead());
}

TEST_F(HumanTest, TheDeadIgnoreEverythingAndLeaveTheField)
{
    // The order matters, because tweens stay off after the second round begins. With them the body
    // is still there after ten frames; without them it is already gone.
    for (const bool launched : {true, false}) {
        if (!launched)
            TweenService::Instance()->SetEnabled(false);
        const Ref<Worker> human = Place("Lumberjack");
        Frames();
        // One more than its health, leaving -1. The later hits and the healing must not move that
        // number.
        human->TakeDamage(31);
        human->TakeDamage(5);
        human->ApplyPureDamage(5);
        human->RestoreHP(10);
        EXPECT_EQ(human->HP(), -1);
        EXPECT_TRUE(Living().empty());

        Frames(10);
        EXPECT_EQ(human != nullptr, launched);
        EXPECT_TRUE(WaitUntil([&] { return !human; }, 5));
        Frames(2);
        // Whatever the human had on the health canvas must go with it.
        EXPECT_TRUE(Scene::FindObject("WorldHealthCanvas")->Children().empty());
    }
}

TEST_F(HumanTest, AHitLeansItAwayAndLeavesItAngryWhereItStood)
{
    Worker& human = Place("Miner", {2, 0});
    Wait(0.5);
    const auto* skeleton = human.Owner().GetInChildren<SkeletonRenderer>();
    EXPECT_EQ(skeleton->CurrentAnimation(), "minerHappyIdle");

    // The blow lands to the right of a human standing at x = 2, so it leans left. The direction is
    // registered before the damage that sets off the lean.
    human.RegisterHitLeanDirection({2.4f, 0});
    human.ApplyManualClickDamage(1, false, false);
    Wait(0.15);
    EXPECT_EQ(skeleton->CurrentAnimation(), "minerHit");
    EXPECT_LT(human.Owner().Position().x, 2);
    EXPECT_GT(human.Owner().Rotation(), 1);
    // The body tilts but its shadow stays level.
    EXPECT_NEAR(human.Owner().FindChild("Shadow")->Rotation(), 0, 1e-3);

    Wait(1);
    EXPECT_EQ(skeleton->CurrentAnimation(), "minerAngryIdle");
    EXPECT_EQ(human.Owner().Position(), Vec2(2, 0));
}

TEST_F(HumanTest, AWalkTakesItsTimeFacesItsGoalAndEndsExactlyThere)
{
    HumanBase& human = *Content::Spawn(R"({"name": "Walker", "components": {"HumanBase": {}}})").Get<HumanBase>();
    // Both figures fit distance / speed × 0.35 with the speed held at 0.01 or more: 2 / 2 × 0.35 =
    // 0.35 and 2 / 0.01 × 0.35 = 70.
    EXPECT_FLOAT_EQ(human.ComputeMoveDuration({0, 0}, {2, 0}, 2), 0.35f);
    EXPECT_FLOAT_EQ(human.ComputeMoveDuration({0, 0}, {2, 0}, 0), 70);

    // It sets off in the middle of its spawn pop, which must not become its size.
    Frames(4);
    const RoutineHandle walk = human.StartRoutine(human.MoveToPositionSmooth({-2, 0}));
    // The handle is true while the routine runs, so the two readings place the end of the walk
    // between 0.6 and 0.75 seconds.
    Wait(0.6);
    EXPECT_TRUE(walk);
    Wait(0.15);
    EXPECT_FALSE(walk);
    EXPECT_EQ(human.Owner().Position(), Vec2(-2, 0));
    // The negative x means that it faces left; the size itself must be exactly 1.
    EXPECT_EQ(human.Owner().LocalScale(), Vec2(-1, 1));
    EXPECT_EQ(human.Owner().LocalRotation(), 0);
}

TEST_F(HumanTest, AHitJustBeforeOrDuringATripLeavesItUprightWhereItStood)
{
    for (const bool onTheWay : {false, true}) {
        SCOPED_TRACE(onTheWay);
        Worker& human = Place("Lumberjack", {2, 0});
        // Lean and shake both displace the body for a while. The trip must remember the standing
        // place and not the displaced one.
        const auto hit = [&] {
            human.ApplyManualClickDamage(1, false, false);
            TweenService::Instance()->Shake(&human.Owner(), 0.5f, 0.2f);
        };
        Wait(0.5);
        if (!onTheWay) {
            hit();
            Frames(3);
        }
        human.ForceSleepAndReturn();
        // Invisible first, then close to home: together the two waits pick out the last stretch of
        // the way back.
        ASSERT_TRUE(WaitUntil([&] { return human.VisualAlpha() == 0; }));
        ASSERT_TRUE(WaitUntil([&] { return human.Owner().Position().x > 1.5f; }));
        if (onTheWay)
            hit();
        Wait(2);
        EXPECT_EQ(human.Owner().Position(), Vec2(2, 0));
        EXPECT_EQ(human.Owner().Rotation(), 0);
    }
}

TEST_F(HumanTest, TheWeaponsEffectStandsAtTheClickOrElseOnTheHuman)
{
    Content::Spawn(R"([{"components": {"WeaponManager": {"availableWeapons": ["weapons/RichHand"]}}},
                       {"components": {"SkillManager": {}}}])");
    Worker& human = Place("Lumberjack", {2, 0});
    // Enough health to outlive the critical blow, as the test needs the same human again.
    human.IncreaseMaxHP(1000);

    // A bonus of 1 makes the critical hit certain.
    SkillManager::Instance()->SetWeaponCriticalChanceBonus(1);
    SkillManager::Instance()->ExecuteClickSkill(&human, {2, 1});
    const SceneObject* atTheClick = Scene::FindObject("HandCrit");
    ASSERT_TRUE(atTheClick);
    // Struck from one unit above, the human is pushed down, so the effect points along negative y.
    // Without a parent it stays put when the human moves.
    EXPECT_EQ(atTheClick->Position(), Vec2(2, 1));
    EXPECT_EQ(atTheClick->Parent(), nullptr);
    EXPECT_NEAR(Direction(atTheClick->Rotation()).y, -1, 1e-4) << "it points the way the blow pushes";

    // No damage, no effect. Damage that comes without a click has no point of its own and uses the
    // human's position.
    human.TakeDamage(0);
    EXPECT_EQ(Scene::FindObject("HandHit"), nullptr);
    human.TakeDamage(1);
    const SceneObject* onTheHuman = Scene::FindObject("HandHit");
    ASSERT_TRUE(onTheHuman);
    EXPECT_EQ(onTheHuman->Position(), Vec2(2, 0));
}

TEST_F(HumanTest, IdleFlipsPauseAfterAClick)
{
    SceneObject& body = Content::Spawn(R"({"name": "Fidget", "components": {"HumanBase": {"spawnPopEnabled": false,
        "idleFacingDelayRange": 1, "idleFacingFlipChance": 1, "idleFacingSuppressRange": 3}}})");
    // With a delay of 1 and a chance of 1 the first flip falls before 1.5 seconds. The click then
    // holds the next one back for 3 seconds, until 4.5, so the reading at 2.5 is unchanged and the
    // one at 4.7 has flipped.
    Wait(1.5);
    EXPECT_EQ(body.LocalScale().x, -1);
    body.Get<HumanBase>()->ApplyManualClickDamage(1, false, false);
    Wait(1);
    EXPECT_EQ(body.LocalScale().x, -1);
    Wait(2.2);
    EXPECT_EQ(body.LocalScale().x, 1);
}

TEST_F(HumanTest, TheHoverTextListsStatsAndTraits)
{
    EXPECT_EQ(Place("Lumberjack").GetHoverInfo(),
              "Lumberjack\nHP: 30/30\nArmor: 0\nDamage: 2\nSpecial Trait: This guy can’t do anything.");

    // The first trait halves the miner's 20 HP and 6 armor. Each trait gets its own line.
    Worker& boss = Place("Miner", {2, 0}, {BossTraitId::ResourceAnnihilator, BossTraitId::AllRounder});
    boss.ApplyCustomDisplayName("boss.blaster", "Boom");
    EXPECT_EQ(boss.GetHoverInfo(), "Boom\nHP: 10/10\nArmor: 3\nDamage: 1\nSpecial Trait: Destroys the entire resource "
                                   "when attacking and dies immediately; Health and Armor ×50%.\n"
                                   "Deals an additional 1 damage to all resources.");
}

TEST_F(HumanTest, EveryBossIsFoundByItsLookAndNothingElseIs)
{
    const std::vector<std::string> looks = Content::List("templates/units/bosses", ".json");
    // Guards the loop, which would pass on an empty list.
    EXPECT_EQ(looks.size(), 8u);
    for (const std::string& look : looks)
        EXPECT_EQ(HumanBase::FindBossTemplate(look)->BossLook(), look);
    // The last name would lead out of the boss folder to a template that does exist, and must
    // still find nothing.
    for (const char* other : {"", "Nobody", "../Lumberjack"})
        EXPECT_EQ(HumanBase::FindBossTemplate(other), nullptr);
}

} // namespace
} // namespace tapgrove

/*
 * Checks what the traits do to a human's stats, strikes and surroundings, how many are drawn and
 * for whom, and how they survive saving. TraitManager does the drawing and the assigning, while
 * each human's TraitContainer holds the result and rescales health and armor from base values. The
 * expected numbers therefore often come from a base times a factor, less the damage taken. The
 * tests play whole nights where a trait acts only then, and clear the field between runs that
 * would disturb each other.
 */
#include "FieldTest.h"
#include "game/match/waves/RoundSettings.h"
#include "game/progression/skills/SkillManager.h"
#include "game/units/traits/RoundBonusTracker.h"

#include <gmock/gmock.h>

#include <set>

namespace tapgrove {
namespace {

using enum BossTraitId;
using TraitTest = FieldTest;

TEST_F(TraitTest, EachDoesWhatItSays)
{
    // One trait with the number it changes. The story is played twice on fresh humans, first
    // without the trait and then with it.
    struct Case {
        BossTraitId trait;
        std::string profession;
        /// Plays the trait's story and gives the number that it is to change.
        std::function<int(Worker&)> outcome;
        int without, with;
    };

    // Rounded because a chance such as 0.2 is not exact in floating point and could be cut down to
    // 19.
    const auto percentChance = [](Worker& human) { return RoundToInt(human.GetReproductionChance() * 100); };
    const auto leftAfterANight = [this](const ResourceNode& planted) {
        // The node may be used up and destroyed during the night, so a plain reference could
        // dangle; a node that is gone counts as 0.
        const Ref<const ResourceNode> node = planted;
        PlayNight();
        return node ? node->CurrentHealth() : 0;
    };

    // Reading a row: the lumberjack's night takes 2 of 10 without its trait, leaving 8, and 3 with
    // it, leaving 7.
    const Case cases[] = {
        {FertilityBoost, "Miner", percentChance, 0, 20},
        {LumberjackChopBoost, "Lumberjack", [&](Worker&) { return leftAfterANight(Plant("Tree", 10)); }, 8, 7},
        {MinerArmor, "Miner", [](Worker& human) { return human.GetArmorValue(); }, 6, 12},
        {CampHeal, "Lumberjack",
         [this](Worker& human) {
             human.TakeDamage(25);
             PlayNight();
             return human.HP();
         },
         5, 20},
        {CampArmor, "Miner",
         [this](Worker& human) {
             // The armor of 6 takes all 5 and keeps 1; a night with the trait brings back 3, which
             // makes 4.
             human.TakeDamage(5);
             PlayNight();
             return human.GetArmorValue();
         },
         1, 4},
        {LowResourceFocus, "Miner",
         [this](Worker&) {
             for (const float y : {-4, -2, 0, 2, 4})
                 Plant("Mineral", 50, {-5, y});
             const ResourceNode& weakest = Plant("Mineral", 20);
             for (int night = 0; night < 6; ++night)
                 PlayNight();
             // From 20 to 14 is one point in each of six nights, so a single night spent on
             // another mineral would show.
             return weakest.CurrentHealth() == 14 ? 1 : 0;
         },
         0, 1},
        {ClickShock, "BerryPicker",
         [](Worker& human) {
             Plant("Tree", 10, {-5, 0});
             // The tree stands in the field as well, so the point has to find the bush that
             // belongs to the picker's own trade.
             const ResourceNode& bush = Plant("BerryBush", 10);
             TraitContainer::Of(human).NotifyManualClick();
             return bush.CurrentHealth();
         },
         10, 9},
        {ResourceAnnihilator, "Lumberjack",
         [&](Worker&) {
             Plant("Mineral", 1, {-5, 0});
             const int left = leftAfterANight(Plant("Tree", 500));
             // Three results in one sum: 498 left of the tree, 1 human alive and 2 timber earned.
             // With the trait it must be 0, so the tree and the human are both gone and nothing
             // was earned.
             return left + static_cast<int>(Living().size()) + ResourceManager::Instance()->Timber();
         },
         498 + 1 + 2, 0},
        {SkillSabotage, "Miner",
         [](Worker& human) {
             Content::Spawn(R"({"components": {"SkillManager": {"skillDefinitions": ["skills/BaseDamageBoost"]}}})");
             const auto skills = SkillManager::Instance();
             skills->ApplyClickDamageUpgrade();
             skills->RegisterInventorySkill(SkillId::BaseDamageBoost);
             // The trait acts when it is assigned, and at that time the skill was not yet owned.
             // Assigning the same traits again lets it act on the skill.
             TraitContainer::Of(human).AssignTraits(TraitContainer::Of(human).Traits());
             return skills->GetOwnedCountPublic(SkillId::BaseDamageBoost);
         },
         1, 0},
        {LumberjackVengeance, "Lumberjack",
         [](Worker& human) {
             human.SetArmorValue(3);
             // The armor of 3 swallows the first hit whole; the 1 and the 9 reach health, and the
             // strike rises from 2 to 6.
             for (const int damage : {3, 1, 9})
                 human.TakeDamage(damage);
             return human.StrikeAmount();
         },
         2, 6},
        {BerryFortitude, "BerryPicker", [](Worker& human) { return human.HP(); }, 30, 60},
        {BirthBossTrait, "Miner",
         [this](Worker&) {
             PlayNight();
             return static_cast<int>(Living().size());
         },
         1, 2},
        {AllRounder, "Lumberjack",
         [&](Worker&) {
             const ResourceNode& tree = Plant("Tree", 10);
             const ResourceNode& bush = Plant("BerryBush", 10, {-5, 3});
             const int mineral = leftAfterANight(Plant("Mineral", 10, {-5, 0}));
             EXPECT_EQ(ResourceManager::Instance()->Timber(), 2);
             // Of 30 planted, 2 are taken without the trait and 5 with it, while the timber earned
             // stays at 2 in both runs.
             return tree.CurrentHealth() + bush.CurrentHealth() + mineral;
         },
         28, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.trait));
        // Whatever the previous run left standing would change the sums, so each run begins on a
        // cleared field.
        ClearField();
        EXPECT_EQ(c.outcome(Place(c.profession)), c.without);
        ClearField();
        EXPECT_EQ(c.outcome(Place(c.profession, {2, 0}, {c.trait})), c.with);
    }
}

TEST_F(TraitTest, RescaledStatsFollowTheirBaseAndKeepTheDamageTaken)
{
    Worker& miner = Place("Miner", {2, 0}, {MinerArmor});
    Worker& picker = Place("BerryPicker", {3, 0}, {BerryFortitude});
    miner.TakeDamage(5);
    picker.TakeDamage(59);
    ResourceManager::Instance()->AddMetal(1);
    ResourceManager::Instance()->AddBerry(1);
    // Armor was 12 - 5 = 7. The metal raises the base from 6 to 9, which doubled gives 18, and 18
    // - 5 = 13.
    EXPECT_EQ(miner.GetArmorValue(), 13);
    // Health was 60 - 59 = 1. The berry raises the doubled maximum by 10, and health rises with it
    // to 11.
    EXPECT_EQ(picker.HP(), 11);
    EXPECT_EQ(picker.GetMaxHP(), 70);

    // Twice this fall is more than it has left.
    picker.SetMaxHP(55, true);
    TraitContainer::Of(picker).AdjustBaseMaxHP(-15);
    // The base goes from 35 to 20, and doubled that is 40; the 55 set directly plays no part.
    // Health of 11 cannot bear a fall of 30 and stops at 1, so the change does not kill.
    EXPECT_EQ(picker.GetMaxHP(), 40);
    EXPECT_EQ(picker.HP(), 1);
}

TEST_F(TraitTest, AWipeNeverRaisesArmorButARedrawRestoresIt)
{
    struct Case {
        int before, after;
    };
    // Without the doubling the base is 6: armor of 12 is cut to 6, while 4 and 0 are already below
    // it and stay.
    for (const Case& c : {Case{12, 6}, Case{4, 4}, Case{0, 0}}) {
        Worker& miner = Place("Miner", {2, 0}, {MinerArmor, FertilityBoost});
        miner.SetArmorValue(c.before);
        TraitContainer::Of(miner).RemoveAllTraits();
        EXPECT_EQ(miner.GetArmorValue(), c.after);
        EXPECT_EQ(miner.GetReproductionChance(), 0);
        // A draw of 0 traits still counts as a redraw, so the armor comes back to its full base
        // whatever was lost before.
        TraitManager::Instance()->AssignRandomTraits(&miner, 0, true);
        EXPECT_EQ(miner.GetArmorValue(), 6);
    }
}

TEST_F(TraitTest, TheRoundDecidesHowManyAreDrawn)
{
    struct Case {
        std::vector<float> weights;
        int most;
        std::set<std::size_t> counts;
    };
    Worker& human = Place("Miner");
    // A weight's index is the number of traits it stands for. Weights beyond the maximum are left
    // out, a negative one counts as zero, a list with fewer than two entries gives one trait, and
    // zeros alone give none.
    for (const Case& c : {Case{{0, 100, 50}, 1, {1}}, Case{{30}, 1, {1}}, Case{{}, 3, {1}}, Case{{0, 100}, 0, {0}},
                          Case{{1, -5, 1}, 2, {0, 2}}, Case{{0, 0}, 1, {0}}}) {
        RoundSettings round;
        round.traitCountWeights = c.weights;
        round.maxTraitsPerHuman = c.most;
        TraitManager::Instance()->ApplyRoundSettings(&round);

        std::set<std::size_t> counts;
        // Two equally likely counts would both have to turn up: the chance that 60 draws miss one
        // of them is 2 in 2^60.
        for (int draw = 0; draw < 60; ++draw) {
            TraitManager::Instance()->AssignRandomTraits(&human, true);
            counts.insert(TraitContainer::Of(human).Traits().size());
        }
        EXPECT_EQ(counts, c.counts) << testing::PrintToString(c.weights);
    }
}

TEST_F(TraitTest, OnlyBossesDrawDisabledTraitsAndNobodyThoseOfAnotherProfession)
{
    // The second CampHeal is a duplicate and BerryFortitude belongs to another profession, so one
    // trait is left.
    Worker& miner = Place("Miner", {2, 0}, {CampHeal, BerryFortitude, CampHeal});
    EXPECT_THAT(TraitContainer::Of(miner).TraitTypeNames(), testing::ElementsAre("CampHealTrait"));

    TraitManager::Instance()->Owner().Destroy();
    Content::Spawn(R"({"components": {"TraitManager": {"enableCampHealTrait": false, "maxTraitsPerHuman": 20}}})");
    const auto traits = TraitManager::Instance();
    // With false as the last argument, a human that already has traits keeps them, so the count
    // stays at 1.
    traits->AssignRandomTraits(&miner, 20, false);
    EXPECT_EQ(TraitContainer::Of(miner).Traits().size(), 1u);
    // Asking for 20 exhausts the pool instead of repeating traits: 9 are open to a miner here, and
    // a boss also gets the disabled one, which makes 10.
    traits->AssignRandomTraits(&miner, 20, true);
    EXPECT_EQ(TraitContainer::Of(miner).Traits().size(), 9u);
    traits->AssignBossRandomTraits(&miner, 20, true);
    EXPECT_EQ(TraitContainer::Of(miner).Traits().size(), 10u);

    // Saved names are taken as they are, whatever the profession.
    traits->AssignTraitsByTypeNames(&miner, {"", "Nonsense", "BerryFortitudeTrait"}, true);
    // The empty name and the unknown one are skipped without spoiling the rest.
    EXPECT_THAT(TraitContainer::Of(miner).TraitTypeNames(), testing::ElementsAre("BerryFortitudeTrait"));
}

TEST_F(TraitTest, ARestoredHumanIsExactlyAsSavedOverABaseThatAgrees)
{
    // A saved state holds the values with the traits already at work; the last two fields are the
    // base that must be worked out backwards from them.
    struct Case {
        std::string profession;
        HumanBase::RestoredState saved;
        int baseMaxHP, baseArmor;
    };
    // The picker's 90 is a doubled 45 and the first miner's 18 a doubled 9. The last miner's 17 is
    // half of 34.
    for (const Case& c : {Case{"Lumberjack", {120, 300, 7, {"CampHealTrait"}}, 300, 7},
                          Case{"BerryPicker", {11, 90, 2, {"BerryFortitudeTrait"}}, 45, 2},
                          Case{"Miner", {20, 24, 18, {"MinerArmorTrait", "CampArmorTrait"}}, 24, 9},
                          Case{"Miner", {9, 17, 4, {"MinerArmorTrait", "ResourceAnnihilatorTrait"}}, 34, 8}}) {
        // The last trait differs from row to row and so names the case. A row needs at least one
        // trait, as back() on an empty vector is undefined.
        SCOPED_TRACE(c.saved.traitTypes.back());
        HumanBase& human = *Instantiate(Content::LoadTemplate("units/" + c.profession)).Get<HumanBase>();
        human.Restore(c.saved);
        // The frames let the new object start up after Restore, which must not put the template's
        // own values back over the saved ones.
        Frames(2);
        EXPECT_EQ(human.HP(), c.saved.hp);
        EXPECT_EQ(human.GetMaxHP(), c.saved.maxHP);
        EXPECT_EQ(human.GetArmorValue(), c.saved.armor);
        EXPECT_EQ(TraitContainer::Of(human).TraitTypeNames(), c.saved.traitTypes);

        // Taking the effects away lays the base bare, which the saved numbers alone would not
        // show.
        TraitContainer::Of(human).ResetTraitEffects();
        EXPECT_EQ(human.GetMaxHP(), c.baseMaxHP);
        EXPECT_EQ(human.GetArmorValue(), c.baseArmor);
    }
}

TEST_F(TraitTest, NeitherARestoredHumanNorItsCloneGetsARoundBonusTwice)
{
    // The last two numbers are the health and armor bonuses already contained in the 40 and the 3.
    // The trait makes sure that the night yields a second human, which takes this record over.
    Place("Lumberjack").Restore({40, 40, 3, {"GuaranteedBirthTrait"}, 10, 3});
    PlayNight();
    ASSERT_EQ(Living().size(), 2u);
    for (Worker* human : Living()) {
        // Only the part not yet received is added: 40 + (14 - 10) = 44. An armor bonus of 2 is
        // less than the 3 already received, so armor stays at 3.
        human->Owner().Get<RoundBonusTracker>()->ApplyBonuses(14, 2);
        EXPECT_EQ(human->GetMaxHP(), 44);
        EXPECT_EQ(human->GetArmorValue(), 3);
    }
}

} // namespace
} // namespace tapgrove

// Every shipped skill, potion and enhancement does what its card says. A probe plays a little and measures the one
// number that the card names, so the amounts can be tuned in the data alone.

#include "Grove.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Scene.h"
#include "game/progression/backpack/PotionInventoryPanel.h"
#include "game/progression/backpack/SkillInventoryPanel.h"

#include <gmock/gmock.h>

namespace tapgrove {
namespace {

using Probe = double (*)(Grove&);

/// How often in a hundred `happens` does.
template <class Trial>
double Percent(Trial happens)
{
    // At worst, for an even chance, 4000 trials scatter by about 0.8 percentage points, so the
    // tolerance of 2.5 used for chances is roughly three standard deviations. Fewer trials need a
    // wider tolerance.
    constexpr int Trials = 4000;
    int count = 0;
    for (int i = 0; i < Trials; ++i)
        count += happens() ? 1 : 0;
    return 100.0 * count / Trials;
}

// An unaided click deals 100, so this leaves what was added: a click of 130 measures 30.
double ExtraDamage(Grove& g)
{
    return g.Click() - 100;
}
double DamageFactor(Grove& g)
{
    return g.Click() / 100.0;
}
// Counts rolls instead of landed clicks, so no human has to outlive thousands of hits.
double CriticalPercent(Grove& g)
{
    return Percent([&] { return g.skills->RollClickDamage().isCritical; });
}
double ExtraNodeHealth(Grove& g)
{
    // The land is three resources of 100 health each. With 360 in total the measure is 360 / 3 -
    // 100 = 20. It only holds while nothing is hurt.
    return g.LandHealth() / 3.0 - 100;
}

double ExtraClicks(Grove& g)
{
    // Each call starts one more wave, so a probe that calls this twice compares two successive
    // waves.
    g.StartWave();
    return g.clicks->Remaining() - 5;
}

/// What `act` heals of a land at half health.
template <class Act>
double Healed(Grove& g, Act act)
{
    // The three resources drop from 300 to 150 together. The result is the sum over the land, so a
    // probe whose card names the amount for each resource has to divide by 3.
    g.HurtLand(50);
    act();
    return g.LandHealth() - 150;
}

// One row for each skill. The probe runs once in a grove without the skill and again in a fresh
// one for each number of copies, so it must bring about all that it measures.
struct SkillCase {
    SkillId id;
    /// The measure without the skill.
    double without;
    // A plain function pointer, so the lambdas below cannot capture; whatever they need comes
    // through the Grove.
    Probe probe;
    /// For a chance, which can only be counted.
    double tolerance = 0.001;
    /// The measure with the skill, where the card's first number is not that.
    std::optional<double> with = {};
};

// GoogleTest finds this by argument lookup and, through PrintToStringParamName, takes the test's
// name from it. The text must therefore be unique and a valid identifier.
void PrintTo(const SkillCase& c, std::ostream* out)
{
    *out << EnumName(c.id);
}

using enum SkillId;

const SkillCase SkillCases[] = {
    {BaseDamageBoost, 0, ExtraDamage},
    {CriticalChanceBoost, 0, CriticalPercent, 2.5},
    {CriticalDamageBoost, 1,
     [](Grove& g) {
         // Makes the roll critical for certain. A plain critical deals 200 and measures 1; one of
         // 300 measures 1.5.
         g.skills->SetWeaponCriticalChanceBonus(1);
         return g.Click() / 200.0;
     }},
    {NightRestoreBoost, 0,
     [](Grove& g) -> double {
         g.StartWave();
         // With no clicks left, what remains after the night is what the night gave back. Two of
         // those come without the skill and are subtracted.
         g.SpendClicks();
         g.PlayNight();
         return g.clicks->Remaining() - 2;
     }},
    {KillRestoreBoost, 0,
     [](Grove& g) -> double {
         g.Kill();
         return g.clicks->Remaining() - 5;
     }},
    {FirstWaveClickBoost, 1,
     [](Grove& g) {
         g.StartWave();
         const int first = g.Click();
         // The bonus belongs to one click only, and the night has to bring it back in full.
         EXPECT_EQ(g.Click(), 100);
         g.PlayNight();
         EXPECT_EQ(g.Click(), first);
         return first / 100.0;
     }},
    {SecondTurnWaveDamage, 0,
     [](Grove& g) -> double {
         g.StartWave();
         // A single night would only end the first turn; the effect belongs to the second.
         g.PlayNight();
         g.PlayNight();
         return g.Wounds();
     }},
    {FirstClickCritBoost, 1,
     [](Grove& g) {
         // Buying the skill already arms a critical hit. This click uses it up, so that the next
         // one measures what the start of the wave arms.
         g.Click();
         g.StartWave();
         const double first = DamageFactor(g);
         g.PlayNight();
         EXPECT_EQ(g.Click(), 100);
         return first;
     },
     0.001, 2},
    {KillDamagePerKillBoost, 0,
     [](Grove& g) {
         g.Kill();
         g.Give(KillCoinBoost); // The gain outlasts a rebuild.
         g.Kill();
         return ExtraDamage(g) / 2;
     }},
    {KillCritChancePerKillBoost, 0,
     [](Grove& g) {
         // Twenty kills magnify a small gain for each kill. Dividing by 20 shrinks the counting
         // error too, hence the tolerance of 2.5 / 20 = 0.125.
         for (int kill = 0; kill < 20; ++kill) {
             g.Give(KillCoinBoost);
             g.Kill();
         }
         return CriticalPercent(g) / 20;
     },
     0.125},
    {KillCoinBoost, 0,
     [](Grove& g) -> double {
         g.Kill();
         return g.wallet->Coins();
     }},
    {ShopDiscountBoost, 0,
     [](Grove& g) -> double {
         // The price equals the whole purse, so the coins left are the discount in percent: paying
         // 80 leaves 20. The purchase succeeds at full price as well.
         g.wallet->AddCoins(100);
         EXPECT_TRUE(g.skills->TryApplySkill({.id = KillCoinBoost, .cost = 100}));
         return g.wallet->Coins();
     }},
    {HurtCoinBoost, 0,
     [](Grove& g) -> double {
         g.tree->Strike(7);
         return g.wallet->Coins();
     }},
    {CritCoinBoost, 0,
     [](Grove& g) -> double {
         // The first click is not critical and must pay nothing, so the total is the pay for a
         // single critical hit.
         g.Click();
         g.skills->SetWeaponCriticalChanceBonus(1);
         g.Click();
         return g.wallet->Coins();
     }},
    {ClickCapBoost, 0, ExtraClicks},
    {ClickCarryOver, 0,
     [](Grove& g) {
         g.StartWave();
         // Three clicks are left when the wave is cleared. Carried over, they turn the next wave's
         // 5 into 8, which is the 3 that the row expects.
         g.clicks->ResetClicks(3);
         g.ClearWave();
         return ExtraClicks(g);
     },
     0.001, 3},
    {ResourceHealthBoost, 0, ExtraNodeHealth},
    {HealthRecoverShop, 0, [](Grove& g) { return Healed(g, [&] { g.wallet->OpenShop({}); }); }},
    {HealthRecoverClick, 0,
     [](Grove& g) {
         return Healed(g, [&] {
             const bool healed = g.skills->TryHandleResourceClick(g.bush);
             // A click is spent only when it healed something.
             EXPECT_EQ(g.clicks->Remaining(), healed ? 4 : 5);
         });
     }},
    {HealthRecoverCapacity, 0,
     [](Grove& g) {
         // The skill turns healing into capacity, so it needs other skills that heal. Below, the
         // night, the shop and a click set off one each.
         for (const SkillId heal : {HealthRecoverAll, HealthRecoverShop, HealthRecoverClick})
             g.Give(heal);
         g.StartWave();
         const double healed = Healed(g, [&] {
             g.PlayNight();
             g.wallet->OpenShop({});
             g.skills->TryHandleResourceClick(g.tree);
         });
         // Maximum health gained, as a percentage of the health healed: 15 more capacity after
         // healing 30 measures 50.
         return 100 * (g.tree->MaxHealth() + g.mineral->MaxHealth() + g.bush->MaxHealth() - 300) / healed;
     }},
    {HealthRecoverKill, 0, [](Grove& g) { return Healed(g, [&] { g.Kill(); }); }},
    {HealthDeathPrevent, 100,
     [](Grove& g) -> double {
         g.StartWave();
         // Without the skill the first blow takes all 100 and the second finds nothing left to
         // take. With it neither blow takes anything.
         const int taken = g.tree->Strike(100) + g.tree->Strike(1);
         g.PlayNight();
         // The protection must be over after the night. Without the skill the tree is already
         // gone, which the first half allows for.
         EXPECT_TRUE(!g.tree || g.tree->Strike(100) == 100);
         return taken;
     },
     0.001, 0},
    {HealthLowDamageIncrease, 1,
     [](Grove& g) {
         g.HurtLand(51);
         // The land is still just above the threshold here. One more point off the tree and the
         // bush brings two resources below it, and their factors multiply: a click of 400 measures
         // the root of 4, which is 2.
         EXPECT_EQ(g.Click(), 100);
         g.tree->Strike(1);
         g.bush->Strike(1);
         return std::sqrt(DamageFactor(g));
     },
     0.005},
    {DamageTreeFirstWave, 0,
     [](Grove& g) -> double {
         g.StartWave();
         const int chopped = 100 - g.tree->CurrentHealth();
         // When the tree is chopped, the human must take one ordinary hit, and no click may be
         // spent on it.
         EXPECT_EQ(g.Wounds(), chopped > 0 ? 100 : 0);
         EXPECT_EQ(g.clicks->Remaining(), 5);
         return chopped;
     }},
    {HealthRecoverAll, 0,
     [](Grove& g) {
         g.StartWave();
         return Healed(g, [&] { g.PlayNight(); }) / 3;
     }},
    {KillWithBerry, 0,
     [](Grove& g) {
         HumanBase* picker = &g.AddHuman(500, "BerryPicker");
         return Percent([&] {
             // Puts back exactly what the strike took, so the bush lasts through all trials. A
             // picker who died is replaced before the next one.
             g.bush->HealResource(g.bush->Strike(1, picker));
             const bool died = picker->IsDead();
             if (died)
                 picker = &g.AddHuman(500, "BerryPicker");
             return died;
         });
     },
     2.5},
    {DamageMissMineral, 0,
     [](Grove& g) { return Percent([&] { return g.mineral->HealResource(g.mineral->Strike(1)) == 0; }); }, 2.5},
    {DamageAll, 0,
     [](Grove& g) {
         const HumanBase& bystander = g.AddHuman();
         const int dealt = g.Click();
         const int spread = Grove::ToughHP - bystander.HP();
         // With the skill, the bystander and the target lose the same amount; without it the
         // bystander loses nothing and the target the usual 100.
         EXPECT_EQ(dealt, spread > 0 ? spread : 100);
         return spread / 100.0;
     }},
    {ClickCapacityBoss, 0,
     [](Grove& g) {
         g.StartWave();
         // The second wave must bring nothing extra. The third, started by the next call, is the
         // one that the card pays for, and the cap must be back at 5 once it is cleared.
         EXPECT_EQ(ExtraClicks(g), 0);
         const double extra = ExtraClicks(g);
         g.ClearWave();
         EXPECT_EQ(g.clicks->InitialClicks(), 5);
         return extra;
     }},
    {MechanicSleepFirstWave, 0,
     [](Grove& g) -> double {
         g.AddHumansWithTraits(5);
         g.StartWave();
         // Adding both nights shows that the effect comes once; a repeat on the second night would
         // double the measure.
         return g.PlayNight() + g.PlayNight();
     }},
    {MechanicWipeArmor, 0,
     [](Grove& g) -> double {
         for (int i = 0; i < 6; ++i)
             g.AddHuman(500);
         g.StartWave();
         return 6 - g.CountHumans([](const HumanBase& human) { return human.GetArmorValue() == 500; });
     }},
    {MechanicWipeTrait, 0,
     [](Grove& g) -> double {
         g.run->TryQueueWaveSpawn(true);
         g.AddHumansWithTraits(6);
         g.Wait(1);
         return 6 - g.CountHumansWithTraits();
     }},
    {MechanicInventoryAmount, 1,
     [](Grove& g) {
         // Fills the backpack to four cards, counting the skill itself if it is there. Four must
         // not be enough, and the fifth brings the bonus. KillCoinBoost is the filler because it
         // leaves damage alone.
         g.Give(KillCoinBoost, 4 - g.skills->GetTotalInventoryCount());
         EXPECT_EQ(g.Click(), 100);
         g.Give(KillCoinBoost);
         return DamageFactor(g);
     }},
};
// Compares the number of rows with the last enumerator. A skill added behind
// MechanicInventoryAmount has to become the new bound here.
static_assert(std::size(SkillCases) == static_cast<std::size_t>(MechanicInventoryAmount) + 1);

class ShippedSkill : public Grove, public testing::WithParamInterface<SkillCase> {};

TEST_P(ShippedSkill, DoesWhatItsCardSays)
{
    const SkillCase& c = GetParam();
    EXPECT_NEAR(c.probe(*this), c.without, c.tolerance) << "without it";

    const bool stacks = skills->GetDefinition(c.id)->allowRepeatPurchase;
    // Tries one copy and then three if the skill can be bought repeatedly, otherwise just one.
    for (int copies = 1; copies <= (stacks ? 3 : 1); copies += 2) {
        // Probes leave kills, coins and wounds behind, so each measurement needs a new grove.
        Replant();
        Give(c.id, copies);
        const std::string card = skills->DescribeSkill(*skills->GetDefinition(c.id), copies);
        const double promised = c.with ? *c.with : NumberOnCard(card);
        // Without this, a skill that does nothing would pass as long as its card promised nothing.
        EXPECT_NE(promised, c.without) << card;
        // A card rounds its number to two decimals.
        EXPECT_NEAR(c.probe(*this), promised, c.tolerance + 0.005) << copies << " of: " << card;
    }
}

INSTANTIATE_TEST_SUITE_P(, ShippedSkill, testing::ValuesIn(SkillCases), testing::PrintToStringParamName());

using ShippedCards = Grove;

TEST_F(ShippedCards, PotionsDoWhatTheySay)
{
    const std::pair<PotionId, Probe> cases[] = {
        {PotionId::HealthRecoverAllPotion, [](Grove& g) { return g.LandHealth() / 3.0 - 50; }},
        {PotionId::WipeTraitPotion, [](Grove& g) { return 6.0 - g.CountHumansWithTraits(); }},
        {PotionId::SleepPotion, [](Grove& g) -> double { return g.PlayNight() + g.PlayNight(); }},
    };
    for (const auto& [id, probe] : cases) {
        Replant();
        StartWave();
        HurtLand(50);
        AddHumansWithTraits(6);
        const std::string card = potions->CreateOption(*potions->GetDefinition(id)).description;
        // The probe runs in the same grove before and after the drink, so it must not disturb its
        // own baseline.
        EXPECT_EQ(probe(*this), 0) << card;
        Drink(id);
        EXPECT_EQ(probe(*this), NumberOnCard(card)) << card;
    }
}

TEST_F(ShippedCards, EnhancementsDoWhatTheySayOnceThroughEveryRebuild)
{
    using enum EnhancementId;
    const std::pair<EnhancementId, Probe> cases[] = {
        {HealthCapacityAllEnhance, ExtraNodeHealth},
        {SlotEnhance, [](Grove&) { return Scene::Find<SkillInventoryPanel>()->TotalSlots() - 5.0; }},
        {ClickCapacityEnhance, ExtraClicks},
        {DamageCapacityEnhance, ExtraDamage},
        {HealthCapacityReduceEnhance,
         [](Grove& g) -> double {
             const HumanBase& newcomer = g.AddHuman(500);
             EXPECT_EQ(newcomer.GetMaxHP(), g.human->GetMaxHP());
             // A newcomer with armour pays the penalty on both. With a penalty of 10, its armour
             // falls to 490 and the first human has lost 10 as well.
             EXPECT_EQ(500 - newcomer.GetArmorValue(), g.Wounds());
             return Grove::ToughHP - g.human->GetMaxHP();
         }},
        {PotionInventoryCapacityEnhance,
         [](Grove&) { return Scene::Find<PotionInventoryPanel>()->TotalSlots() - 5.0; }},
    };
    for (const auto& [id, probe] : cases) {
        Replant();
        // Two of the probes look these panels up in the scene, and replanting makes a new one.
        Content::Spawn(R"({"components": {"SkillInventoryPanel": {}, "PotionInventoryPanel": {}}})");
        const std::string card = enhancements->CreateOption(*enhancements->GetDefinition(id)).description;
        EXPECT_EQ(probe(*this), 0) << card;
        Enhance(id);
        EXPECT_EQ(probe(*this), NumberOnCard(card)) << card;
        // Each copy rebuilds the skill effects. An enhancement must neither vanish in that nor be
        // added a second time.
        Give(KillCoinBoost, 2);
        EXPECT_EQ(probe(*this), NumberOnCard(card)) << "after two rebuilds: " << card;
    }
}

TEST_F(ShippedCards, AreFilledInEveryLanguageAndNeverSellAtAProfit)
{
    // The discount lowers what a purchase costs, which makes it the hardest case for the sale
    // price below.
    Give(ShopDiscountBoost);
    const auto check = [](const auto& offer) {
        SCOPED_TRACE(EnumName(offer.id));
        // A placeholder that was not filled in would leave its brace in the text.
        EXPECT_THAT(offer.description, testing::Not(testing::HasSubstr("{")));
        // Only a Chinese name starts outside ASCII.
        EXPECT_EQ((offer.name.at(0) & 0x80) != 0, Localization::Selected()->code == "zh-Hans");
        EXPECT_TRUE(offer.cardArt);
        // The comparison is strict: a card of 10 bought at 0.8 costs 8, so it may sell for 7 at
        // most.
        EXPECT_LT(offer.sellPrice,
                  FloorToInt(SkillManager::CurrentPurchaseMultiplier() * static_cast<float>(offer.cost)));
    };
    for (const Locale& locale : Localization::Locales()) {
        Localization::Select(locale);
        for (const SkillCase& c : SkillCases)
            check(skills->CreateOptionForInventory(skills->GetDefinition(c.id)));
        for (const PotionOption& potion : potions->DrawPotionOptions(99))
            check(potion);
        for (const EnhancementOption& enhancement : enhancements->DrawEnhancementOptions(99))
            check(enhancement);
    }
}

} // namespace
} // namespace tapgrove

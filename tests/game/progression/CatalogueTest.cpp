/*
 * Spawns the skill, potion and enhancement managers and checks what they offer, refuse, charge and
 * count. Most tests write a small catalogue as JSON, with faulty entries among the sound ones, so
 * the expected pool is known exactly. The enhancement test uses the Grove fixture and its shipped
 * catalogue instead. Tests of chance draw thousands of times and allow a margin around the
 * expected count. Those that need several catalogues call Restart before they spawn the next one.
 */
#include "Grove.h"
#include "engine/content/Types.h"

#include <gmock/gmock.h>

#include <map>

namespace tapgrove {
namespace {

using enum SkillId;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Id is deduced from the offers, so the same helper serves skill and potion draws. Order and
// duplicates are kept, which lets a matcher notice an entry offered twice.
template <class Id>
std::vector<Id> IdsOf(const std::vector<Offer<Id>>& offers)
{
    std::vector<Id> ids;
    for (const Offer<Id>& offer : offers)
        ids.push_back(offer.id);
    return ids;
}

class AuthoredCatalogue : public EngineTest {
protected:
    /// A common skill that stacks, a legendary one that does not, and three entries that cannot be offered.
    static SkillManager& SpawnSkills(const std::string& moreFields = "")
    {
        // The extra fields are pasted in directly before the definitions, so a text that is not
        // empty must end with a comma. DamageAll appears twice, and the first entry counts: it
        // does not stack, its empty name falls back to the id, and its cost of -3 becomes 0.
        return *Content::Spawn(R"({"components": {"SkillManager": {)" + moreFields + R"("skillDefinitions": [
            {"skillId": "BaseDamageBoost", "allowRepeatPurchase": true, "behaviour": {"type": "BaseDamageSkillBehaviour"}},
            {"skillId": "DamageAll", "rarity": "Legendary", "displayName": "", "purchaseCost": -3,
             "behaviour": {"type": "DamageAllBehaviour"}},
            null,
            {"skillId": "DamageAll", "allowRepeatPurchase": true, "behaviour": {"type": "DamageAllBehaviour"}},
            {"skillId": "KillCoinBoost"}]}}})")
                    .Get<SkillManager>();
    }

    static ShopManager& SpawnWallet()
    {
        return *Content::Spawn(R"({"components": {"ShopManager": {"startingCoins": 10}}})").Get<ShopManager>();
    }
};

TEST_F(AuthoredCatalogue, OffersASkillThatDoesNotStackOnlyWhileItIsNotOwned)
{
    SkillManager& skills = SpawnSkills();
    EXPECT_THAT(IdsOf(skills.DrawSkillOptions(5)), UnorderedElementsAre(BaseDamageBoost, DamageAll));
    // A request for none still gives one skill, whereas potions give an empty list.
    EXPECT_EQ(skills.DrawSkillOptions(0).size(), 1u);

    const SkillOption option = SkillManager::CreateOption(*skills.GetDefinition(DamageAll));
    EXPECT_EQ(option.name, "DamageAll");
    EXPECT_EQ(option.cost, 0);
    skills.TryApplySkill(option);
    skills.ApplyClickDamageUpgrade();
    // BaseDamageBoost allows repeats and stays in the pool, while the owned DamageAll is left out
    // until it is removed.
    EXPECT_THAT(IdsOf(skills.DrawSkillOptions(5)), UnorderedElementsAre(BaseDamageBoost));
    skills.TryRemoveSkill(option, false);
    EXPECT_EQ(skills.DrawSkillOptions(5).size(), 2u);
}

TEST_F(AuthoredCatalogue, DrawsByRarity)
{
    // Each case holds the weights and the number of legendary skills expected in 4000 draws. With
    // 3 to 1 that is 4000 × 1/4 = 1000. A negative common weight counts as none, so every draw is
    // legendary. The defaults give 4000 × 0.01 / 0.66, about 61.
    const std::pair<std::string, int> cases[] = {
        {R"("commonWeight": 3, "legendaryWeight": 1,)", 1000},
        {R"("commonWeight": -1,)", 4000},
        // Nothing in the pool has weight: the first is taken.
        {R"("commonWeight": 0, "legendaryWeight": 0,)", 0},
        // No weight at all: the defaults return, and give 0.01 in 0.66.
        {R"("commonWeight": 0, "rareWeight": 0, "epicWeight": 0, "legendaryWeight": 0,)", 61},
    };
    for (const auto& [weights, expected] : cases) {
        Restart();
        const SkillManager& skills = SpawnSkills(weights);
        int legendary = 0;
        for (int draw = 0; draw < 4000; ++draw)
            legendary += skills.DrawSkillOptions(1).at(0).rarity == Rarity::Legendary ? 1 : 0;
        // The root of the expected count is at least the standard deviation of such a count, so
        // the margin is four deviations or more: about 126 around 1000, and 31 around 61. For an
        // expected 0 the margin is 0, so a single legendary draw fails.
        EXPECT_NEAR(legendary, expected, 4 * std::sqrt(expected)) << weights;
    }
}

TEST_F(AuthoredCatalogue, APartialShuffleFavoursNobody)
{
    // The key is the whole list in its order. Two picks out of three can come out in 3 × 2 = 6
    // ways, so 6000 rounds should give each about 1000.
    std::map<std::vector<int>, int> outcomes;
    for (int draw = 0; draw < 6000; ++draw) {
        std::vector items{1, 2, 3};
        KeepRandom(items, 2);
        ++outcomes[items];
    }
    EXPECT_EQ(outcomes.size(), 6u);
    for (const auto& [items, count] : outcomes)
        EXPECT_NEAR(count, 1000, 100);
}

TEST_F(AuthoredCatalogue, ForcedOffersCountOnlyWhenSwitchedOnAndTheTKeyLogsADraw)
{
    for (const bool on : {false, true}) {
        Restart();
        // fmt writes a bool as true or false, which is valid JSON.
        const SkillManager& skills = SpawnSkills(fmt::format(
            R"("debugForceSkill": {0}, "debugForcedSkills": ["DamageAll", "DamageAll", "KillWithBerry"],)", on));
        // When switched on, the repeated DamageAll counts once and KillWithBerry has no
        // definition, so one offer is left. When off, the two ordinary ones are drawn.
        EXPECT_EQ(skills.DrawSkillOptions(3).size(), on ? 1u : 2u);
    }
    // The manager from the last round, with forcing on, is still alive, so the draw can only
    // contain DamageAll.
    PressKey(Key::T);
    EXPECT_EQ(CountLogged("Option: DamageAll - DamageAll (Cost: 0, Sell: 0, Rarity: Legendary)"), 1);
}

TEST_F(AuthoredCatalogue, ARefusedSkillCostsNothing)
{
    SkillManager& skills = SpawnSkills();
    const ShopManager& wallet = SpawnWallet();
    // Only the first option is too dear for the 10 coins. The other two could be paid, so their
    // refusal is due to the catalogue.
    const std::pair<SkillOption, std::string_view> cases[] = {
        {{.id = BaseDamageBoost, .cost = 11}, "your coin is not enough"},
        {{.id = KillWithBerry, .cost = 1}, "Skill definition for KillWithBerry not found."},
        {{.id = KillCoinBoost, .cost = 1}, "Skill KillCoinBoost has no behaviour assigned."},
    };
    for (const auto& [option, line] : cases) {
        EXPECT_FALSE(skills.TryApplySkill(option));
        EXPECT_TRUE(Logged(line)) << line;
    }
    EXPECT_EQ(wallet.Coins(), 10);
    EXPECT_THAT(skills.CaptureSaveData().purchasedSkills, IsEmpty());
    // The same option that was too dear at 11 is accepted when applied for free.
    EXPECT_TRUE(skills.TryApplySkillFree(cases[0].first));
    EXPECT_EQ(wallet.Coins(), 10);
}

// Logs its registration and removal so that they can be counted, and fails when it is consumed.
struct SpoiltPotion : PotionEffect {
    void OnRegistered(const PotionRuntimeContext&) const override { Log::Info("came"); }
    void OnUnregistered(const PotionRuntimeContext&) const override { Log::Info("went"); }
    void Consume(const PotionRuntimeContext&) const override { throw std::runtime_error("spoilt"); }
};

TEST_F(AuthoredCatalogue, PotionsStackAndOnlyAWorkingOneIsUsedUp)
{
    using enum PotionId;
    // The kind must be known before the spawn below, which looks it up by the name in the JSON.
    Types::AddKinds<PotionEffect, SpoiltPotion>();
    const ShopManager& wallet = SpawnWallet();
    auto& potions = *Content::Spawn(R"({"components": {"PotionManager": {"potionDefinitions": [
        {"potionId": "HealthRecoverAllPotion"},
        {"potionId": "WipeTraitPotion", "effect": {"type": "SpoiltPotion"}},
        {"potionId": "SleepPotion", "description": "Wrong {1}", "effect": {"type": "SleepPotionBehaviour"}}]}}})")
                         .Get<PotionManager>();
    EXPECT_TRUE(Logged("Potion HealthRecoverAllPotion is missing effect behaviour."));
    EXPECT_THAT(potions.DrawPotionOptions(0), IsEmpty());
    EXPECT_THAT(IdsOf(potions.DrawPotionOptions(3)), UnorderedElementsAre(WipeTraitPotion, SleepPotion));
    // The placeholder does not fit the values of the effect, so the text is shown as written and a
    // warning is logged.
    EXPECT_EQ(potions.CreateOption(*potions.GetDefinition(SleepPotion)).description, "Wrong {1}");
    EXPECT_TRUE(Logged("Potion description format mismatch on SleepPotion."));

    EXPECT_FALSE(potions.TryPurchasePotion({.id = HealthRecoverAllPotion, .cost = 4}));
    // The balance goes from 10 to 6 to 2, which no longer covers 4.
    for (const bool affordable : {true, true, false})
        EXPECT_EQ(potions.TryPurchasePotion({.id = WipeTraitPotion, .cost = 4}), affordable);
    EXPECT_EQ(wallet.Coins(), 2);

    EXPECT_FALSE(potions.TryConsumePotion(WipeTraitPotion));
    EXPECT_TRUE(TakeError("spoilt"));
    // The effect threw, so neither of the two copies was used up.
    EXPECT_EQ(potions.CaptureSaveData().potions, (std::vector<SaveGameManager::IdCount>{{"WipeTraitPotion", 2}}));
    for (const bool owned : {true, true, false})
        EXPECT_EQ(potions.TryDiscardPotion(WipeTraitPotion), owned);
    // Two copies were bought and discarded, yet the effect was registered and removed once: this
    // goes by kind, not by copy.
    EXPECT_EQ(CountLogged("came"), 1);
    EXPECT_EQ(CountLogged("went"), 1);

    // With nobody to put to sleep it is used up all the same.
    potions.RestoreSaveData({{{"SleepPotion", 3}, {"Nonsense", 1}}});
    EXPECT_TRUE(potions.TryConsumePotion(SleepPotion));
    EXPECT_EQ(potions.GetOwnedCount(SleepPotion), 2);
}

using Enhancements = Grove;

TEST_F(Enhancements, AreBoughtOnceAndThenLeaveTheDraw)
{
    // Each round buys one enhancement, so the next draw is one shorter even though nine are
    // requested. The balance is first one coin short, then twice the cost. After the purchase
    // there is still enough for another, so the second refusal is due to ownership, and exactly
    // one cost remains.
    for (std::size_t left = 6; left > 0; --left) {
        const std::vector<EnhancementOption> offers = enhancements->DrawEnhancementOptions(9);
        // An assertion that ends the test, because front() on an empty list would be undefined.
        ASSERT_EQ(offers.size(), left);
        const EnhancementOption& offer = offers.front();
        wallet->ApplySaveData(offer.cost - 1);
        EXPECT_FALSE(enhancements->TryPurchaseEnhancement(offer));
        wallet->ApplySaveData(2 * offer.cost);
        EXPECT_TRUE(enhancements->TryPurchaseEnhancement(offer));
        EXPECT_FALSE(enhancements->TryPurchaseEnhancement(offer));
        EXPECT_EQ(wallet->Coins(), offer.cost);
    }
    EXPECT_THAT(enhancements->DrawEnhancementOptions(3), IsEmpty());
}

} // namespace
} // namespace tapgrove

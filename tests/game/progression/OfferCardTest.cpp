/*
 * Buys, drags and reads the offers of the shop and checks prices, slots and the return of each
 * card to its row. Most tests open the shop with a fixed balance and then replace its draw, so a
 * skill costs 10 and a potion 5. A purchase by drag is checked from both ends: the slot that
 * receives it, and the offer card that has to be ready for the next visit. Refused drops must
 * leave the balance and the card's place as they were.
 */
#include "Market.h"
#include "engine/localization/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "game/progression/offers/EnhancementOfferWidget.h"
#include "game/progression/offers/OfferDragSources.h"
#include "game/progression/offers/PotionOfferWidget.h"
#include "game/progression/offers/SkillChoiceOptionWidget.h"

#include <gmock/gmock.h>

namespace tapgrove {
namespace {

using enum SkillId;
using enum PotionId;
using Offers = Market;

// The color must match exactly; it marks a price that the wallet cannot cover.
bool IsRed(const OfferCard& card)
{
    return card.CostText()->GetColor() == Color{0.85f, 0.1f, 0.1f, 1};
}

TEST_F(Offers, PricesFollowTheDiscountAndTheWallet)
{
    OpenShop(8);
    Stock({BaseDamageBoost});
    Stock({SleepPotion, WipeTraitPotion});
    // With one skill in stock, the second place is hidden but can still be found.
    EXPECT_FALSE(SkillOffer(1).Owner().IsActive());
    EXPECT_TRUE(IsRed(SkillOffer(0)));
    Tap(SkillOffer(0));
    EXPECT_TRUE(Logged("your coin is not enough"));
    EXPECT_TRUE(SkillOffer(0).HasOption());

    // The discount takes 10 to 8 and 5 to 4. It is given for free, so the 8 coins now just cover
    // the skill, and its price is no longer red.
    Own({ShopDiscountBoost});
    EXPECT_EQ(SkillOffer(0).CostText()->GetText(), "8");
    EXPECT_FALSE(IsRed(SkillOffer(0)));
    // A potion shows its price only under the pointer.
    MoveTo(PotionOffer(0));
    EXPECT_EQ(PotionOffer(0).CostText()->GetText(), "4");

    Tap(SkillOffer(0));
    EXPECT_EQ(wallet->Coins(), 0);
    // Buying the skill emptied the wallet, so the other potion has become too dear without being
    // touched.
    EXPECT_TRUE(IsRed(PotionOffer(1)));
}

TEST_F(Offers, ADroppedOneReturnsToItsRowHidesAndServesTheNextVisit)
{
    OpenShop(100);
    Stock({BaseDamageBoost});
    Stock({SleepPotion});
    struct Case {
        OfferCard& card;
        CardRow& row;
    };
    for (const Case& c : {Case{SkillOffer(0), *backpack}, Case{PotionOffer(0), *bar}}) {
        // Path and place are noted before the drag, to prove afterwards that the card is back
        // under its own parent.
        const std::string path = c.card.Owner().Path();
        const Rect place = c.card.Owner().WorldRect();
        Drag(c.card, Slot(c.row, 3));
        Frames();
        EXPECT_TRUE(Slot(c.row, 3).HasCard());
        EXPECT_FALSE(c.card.Owner().IsActive() || c.card.HasOption());
        EXPECT_EQ(c.card.Owner().Path(), path);
        EXPECT_EQ(c.card.Owner().WorldRect(), place);
        EXPECT_EQ(c.card.Owner().Parent()->Children().size(), 1u) << "the placeholder is gone";
    }
    // One skill and one potion: 100 - 10 - 5.
    EXPECT_EQ(wallet->Coins(), 85);

    // The next stock uses the card that was hidden, so it must be fully opaque again. A tap names
    // no slot, so the skill goes to the first empty one, before the card dropped at index 3.
    Stock({ClickCapBoost});
    EXPECT_EQ(CanvasGroup::AlphaAt(SkillOffer(0).Owner()), 1);
    Tap(SkillOffer(0));
    EXPECT_EQ(Contents(*backpack), "ClickCapBoost - - BaseDamageBoost -");
}

TEST_F(Offers, ADropThatNothingTakesCostsNothing)
{
    OpenShop(100);
    struct Case {
        OfferCard& card;
        Spot target;
    };
    // The targets are a spot away from the slots, a slot for the other kind of card, the bin,
    // which takes no offers, and a skill slot for a potion and for an enhancement.
    for (const Case& c :
         {Case{SkillOffer(0), {1850, 500}}, Case{SkillOffer(1), Slot(*bar, 0)}, Case{SkillOffer(2), At("SellBin")},
          Case{PotionOffer(0), Slot(*backpack, 0)}, Case{EnhancementOffer(0), Slot(*backpack, 0)}}) {
        const Rect place = c.card.Owner().WorldRect();
        Press(c.card);
        MoveTo(c.target);
        // While carried, the card keeps its center within a pixel of the pointer.
        EXPECT_LT(Distance(c.card.Owner().WorldRect().Center(), c.target.pixel), 1);
        Release();
        EXPECT_TRUE(c.card.HasOption());
        EXPECT_EQ(c.card.Owner().WorldRect(), place);
    }
    EXPECT_EQ(wallet->Coins(), 100);
}

TEST_F(Offers, OneThatIsCarriedWhileTheShopClosesIsNotBought)
{
    OpenShop(100);
    OfferCard& card = SkillOffer(0);
    Press(card);
    MoveTo(Slot(*backpack, 0));
    // The shop closes while the card is over an empty slot, so the later release would buy it if
    // the drag were still going on.
    wallet->CloseShop();
    Wait(Settle);
    Release();
    EXPECT_EQ(wallet->Coins(), 100);
    // The lookup goes through the panel, so the card must be back in its row, not just unsold.
    EXPECT_EQ(&SkillOffer(0), &card);
}

TEST_F(Offers, APlaceholderKeepsAnArrangedRowFromClosingUp)
{
    // The canvas sorts above those of the fixture, the highest of which has 1000. The line is
    // arranged by a LayoutGroup, which would move the neighbour if the card left a gap.
    SceneObject& row = Content::Spawn(R"({"name": "Row", "components": {"Canvas": {"sortingOrder": 2000}}, "children": [
        {"name": "Line", "size": [600, 200], "components": {"LayoutGroup": {}}, "children": [
            {"name": "Card", "size": [200, 200], "components": {"Image": {}, "PotionOfferWidget": {}, "PotionOfferDragSource": {}}},
            {"name": "Neighbour", "size": [200, 200]}]}]})");
    At("Line/Card").Get<PotionOfferWidget>()->Setup(Potion(SleepPotion), {});
    // The layout needs to have run before the position is noted.
    Frames();
    const Vec2 before = At("Neighbour").Position();
    Press(At("Line/Card"));
    MoveTo({50, 50});
    EXPECT_TRUE(row.FindChild("Line/PotionOfferPlaceholder"));
    EXPECT_EQ(At("Neighbour").Position(), before);
    Release();
    // Being the first child again means that the card took back its place from the placeholder.
    EXPECT_EQ(At("Line/Card").SiblingIndex(), 0);
}

TEST_F(Offers, ADropOnATakenSlotGoesToTheFirstEmptyOneOrIsRefusedUnpaid)
{
    // Four different skills and four potions leave one empty slot in each row.
    Own({ClickCarryOver, DamageAll, KillCoinBoost, ClickCapBoost});
    Own({SleepPotion, SleepPotion, SleepPotion, SleepPotion});
    OpenShop(100);
    Stock({CritCoinBoost, HurtCoinBoost, ClickCapBoost});
    Stock({WipeTraitPotion, HealthRecoverAllPotion});

    // Both rounds expect the same result. The first fills the last slots and pays 10 + 5, leaving
    // 85. The second finds no room, so contents and balance do not change.
    for (int place : {0, 1}) {
        Drag(SkillOffer(place), Slot(*backpack, 0));
        Drag(PotionOffer(place), Slot(*bar, 0));
        EXPECT_EQ(Contents(*backpack), "ClickCarryOver DamageAll KillCoinBoost ClickCapBoost CritCoinBoost");
        EXPECT_EQ(Contents(*bar), "SleepPotion SleepPotion SleepPotion SleepPotion WipeTraitPotion");
        EXPECT_EQ(wallet->Coins(), 85);
    }
    EXPECT_TRUE(SkillOffer(1).HasOption() && PotionOffer(1).HasOption());
    EXPECT_TRUE(Logged("Skill inventory is full or unavailable.") &&
                Logged("Potion inventory is full or unavailable."));

    // The backpack is full, but ClickCapBoost is already in it and the copy joins its stack.
    Drag(SkillOffer(2), Slot(*backpack, 0));
    EXPECT_EQ(skills->GetOwnedCountTotal(ClickCapBoost), 2) << "a repeat needs no room";
}

TEST_F(Offers, APotionRevealsItsTextsAndATooltipOnlyUnderThePointer)
{
    OpenShop(0);
    PotionOption option = Potion(SleepPotion);
    option.rarity = Rarity::Rare;
    const std::string words = option.name + "\n" + option.description;
    // A sell price of 0 leaves out the line about selling; the rarity follows directly after the
    // cost.
    for (const auto& [sellPrice, terms] : {std::pair{3, "\nCost: 5\nSell: 3\n稀有"}, {0, "\nCost: 5\n稀有"}}) {
        option.sellPrice = sellPrice;
        PotionChoiceUI::Instance()->Show({option}, {});
        EXPECT_EQ(Look().ByPath("Potions/First/Offer")->text, "");

        MoveTo(PotionOffer(0));
        EXPECT_EQ(Look().ByPath("Potions/First/Offer")->text, option.name + "\n5");
        EXPECT_EQ(TextAt("PotionTooltip/Info"), words + terms);

        MoveTo({1850, 500});
        EXPECT_EQ(Look().ByPath("Potions/First/Offer")->text, "");
        EXPECT_EQ(TextAt("PotionTooltip/Info"), "");
    }
}

TEST_F(Offers, WithoutABackpackOnePurchaseEndsTheSelection)
{
    auto& panel = *Content::Spawn(R"({"name": "Stall", "components": {"SkillChoiceUI": {}}})").Get<SkillChoiceUI>();
    panel.Show({Skill(DamageAll)}, CountFinish());
    // The wallet is empty, so this is refused and must not end the selection: `finished` is 1 only
    // after the paid purchase.
    EXPECT_FALSE(panel.HandleOptionSelected(Skill(DamageAll)));
    wallet->AddCoins(10);
    EXPECT_TRUE(panel.HandleOptionSelected(Skill(DamageAll)));
    EXPECT_EQ(skills->GetOwnedCountTotal(DamageAll), 1);
    EXPECT_EQ(finished, 1);
}

TEST_F(Offers, FollowTheLanguageAndKeepTheirPrice)
{
    OpenShop(0);
    // The language is selected before the pointer moves, so that the texts are read in it. A card
    // without a description of its own has it in the tooltip.
    const auto read = [this](const OfferCard& card, std::string_view language) {
        Localization::Select(*Localization::FindLocale(language));
        MoveTo(card);
        const Text* description = card.DescriptionText();
        return std::array{card.NameText()->GetText(),
                          description ? description->GetText() : TextAt("PotionTooltip/Info"),
                          card.CostText()->GetText()};
    };
    for (const OfferCard* card : {&SkillOffer(0), &PotionOffer(0), &EnhancementOffer(0)}) {
        // Both readings are of the same offer: name and description must differ between the
        // languages, the price must not.
        const auto [name, description, cost] = read(*card, "en");
        EXPECT_THAT(read(*card, "zh-Hans"), testing::ElementsAre(testing::Ne(name), testing::Ne(description), cost));
    }
    Stock({BaseDamageBoost});
    EXPECT_EQ(SkillOffer(0).RarityText()->GetText(), EnumName(Skill(BaseDamageBoost).rarity));
    // The loop ended with zh-Hans, so the key gives the Chinese word. An empty key returns the
    // fallback text unchanged.
    EXPECT_EQ(SkillChoiceOptionWidget::LocalizeRarity("rarity.epic", "Epic"), "史诗");
    EXPECT_EQ(SkillChoiceOptionWidget::LocalizeRarity("", "Epic"), "Epic");
}

} // namespace

} // namespace tapgrove

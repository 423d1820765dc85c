/*
 * Plays with the skill backpack and the potion bar through drags, taps and presses, then compares
 * what the slots hold, how many copies the managers count and what the wallet contains. Both
 * suites share the Market fixture under different names, and gtest builds a new one for each test.
 * Coins from a drag to the bin arrive late, so a test waits for Settle before it reads the wallet.
 * The expected balances follow from the fixture's fixed prices: a skill sells for 2 and a potion
 * for 3.
 */
#include "Market.h"
#include "engine/ui/Image.h"
#include "game/presentation/tooltips/InventoryCardFocusDisplay.h"

namespace tapgrove {
namespace {

using enum SkillId;
using enum PotionId;
using Backpack = Market;
using PotionBar = Market;

TEST_F(Backpack, CopiesStackOnOneCardAndAreSoldTogether)
{
    // Three of the four share the first card, so its worth is 3 × 2 = 6, while the inventory total
    // counts copies, not cards.
    Own({BaseDamageBoost, ClickCarryOver, BaseDamageBoost, BaseDamageBoost});
    EXPECT_EQ(Contents(*backpack), "BaseDamageBoost ClickCarryOver - - -");
    EXPECT_EQ(TextAt("OwnedSkill/Copies"), "×3");
    EXPECT_EQ(TextAt("OwnedSkill/Worth/Amount"), "6");
    EXPECT_EQ(skills->GetTotalInventoryCount(), 4);

    Drag(Slot(*backpack, 0), At("SellBin"));
    EXPECT_EQ(wallet->Coins(), 0) << "the refund is on its way";
    Wait(Settle);
    EXPECT_EQ(wallet->Coins(), 6);
    // The remaining card does not move up into the emptied slot.
    EXPECT_EQ(Contents(*backpack), "- ClickCarryOver - - -");
    EXPECT_EQ(skills->GetOwnedCountTotal(BaseDamageBoost), 0);
    EXPECT_EQ(skills->GetTotalInventoryCount(), 1);

    // There is no wait here: a sale without a starting point is credited at once, 6 + 2 = 8.
    EXPECT_TRUE(backpack->TrySellCard(backpack->FindCard(ClickCarryOver)));
    EXPECT_EQ(wallet->Coins(), 8) << "without a point to fly from";
}

TEST_F(Backpack, CardsMoveSwapOrSnapBack)
{
    Own({DamageAll, ClickCarryOver});
    struct Move {
        std::size_t from;
        Spot to;
        const char* contents;
    };
    // The moves build on each other, so the order of these rows matters. The first swaps two cards
    // and the second fills an empty slot. The last three end just beside the card's own slot, on a
    // potion slot and away from the row, so the card goes back.
    for (const Move& move :
         {Move{0, Slot(*backpack, 1), "ClickCarryOver DamageAll - - -"},
          Move{0, Slot(*backpack, 4), "- DamageAll - - ClickCarryOver"},
          Move{1, Slot(*backpack, 1).Owner().Position() + Vec2(40, 0), "- DamageAll - - ClickCarryOver"},
          Move{1, Slot(*bar, 0), "- DamageAll - - ClickCarryOver"},
          Move{4, {900, 600}, "- DamageAll - - ClickCarryOver"}}) {
        // Taken before the drag, because afterwards the card may belong to another slot.
        const SlotCard& card = *Slot(*backpack, move.from).CurrentCard();
        Drag(card, move.to);
        EXPECT_EQ(Contents(*backpack), move.contents);
        EXPECT_EQ(card.Owner().WorldRect(), card.CurrentSlot()->Owner().WorldRect());
    }
    EXPECT_FALSE(InventoryCardFocusDisplay::Instance()->IsVisible()) << "a drag is no tap";
}

TEST_F(Backpack, TheBinOpensForACarriedCardOnlyInTheShop)
{
    Own({DamageAll});
    Own({SleepPotion});
    const auto bin = [] { return At("SellBin").Get<Image>()->GetSprite().Name(); };
    // The closed shop is tested first, as nothing here closes it again.
    for (const bool shopping : {false, true}) {
        if (shopping)
            OpenShop(0);
        for (const CardSlot* slot : {&Slot(*backpack, 0), &Slot(*bar, 0)}) {
            Press(*slot);
            MoveTo({1850, 500});
            EXPECT_EQ(bin(), shopping ? "icons/bin_open" : "icons/bin_closed");
            Release();
            EXPECT_EQ(bin(), "icons/bin_closed");
        }
    }
}

TEST_F(Backpack, RestoresACardForEachSoundEntryThatFits)
{
    Own({HurtCoinBoost});
    backpack->AddExtraSlots(1);
    // The row starts with five slots. The first call makes six, and the negative one must take
    // none away.
    backpack->AddExtraSlots(-3);
    // Of these ten entries, the unknown name and the zero count are skipped. "16" is read as the
    // number of a skill, ResourceHealthBoost. Eight sound entries remain for six slots, so the
    // last two get no card, and the card owned before is replaced.
    backpack->RestoreFromSave({.inventorySkills = {{"BaseDamageBoost", 3},
                                                   {"Nonsense", 1},
                                                   {"KillCoinBoost", 0},
                                                   {"DamageAll", 1},
                                                   {"ClickCarryOver", 1},
                                                   {"16", 1},
                                                   {"CritCoinBoost", 1},
                                                   {"ClickCapBoost", 1},
                                                   {"KillWithBerry", 1},
                                                   {"HealthRecoverAll", 1}}});
    Frames();
    EXPECT_EQ(Contents(*backpack),
              "BaseDamageBoost DamageAll ClickCarryOver ResourceHealthBoost CritCoinBoost ClickCapBoost");
    // The one is HurtCoinBoost from Own; the three saved copies of BaseDamageBoost add nothing to
    // it.
    EXPECT_EQ(skills->GetTotalInventoryCount(), 1) << "the engine restores its own counts";
}

TEST_F(Backpack, ATapEnlargesACardUntilTheNextTap)
{
    Own({BaseDamageBoost, BaseDamageBoost});
    Tap(Slot(*backpack, 0));
    EXPECT_TRUE(Look().ByPath("Preview/SkillCard/Name"));
    // The stack of two would be worth 4.
    EXPECT_EQ(TextAt("Preview/SkillCard/Price/Amount"), "2") << "it shows one copy";

    InventoryCardFocusDisplay::Instance()->ShowPotionCard(Potion(SleepPotion));
    EXPECT_TRUE(Look().Shows(Potion(SleepPotion).description));
    EXPECT_FALSE(Look().ByPath("Preview/SkillCard/Name"));

    Tap(At("Preview"));
    EXPECT_FALSE(At("CardFocus").IsActive());
}

TEST_F(Backpack, WarnsOfMissingTemplatesAndSellsNothingItCannotShow)
{
    Content::Spawn(R"({"name": "NoSlots", "components": {"SkillInventoryPanel": {}}})");
    EXPECT_TRUE(Logged("SkillInventoryPanel is missing a slot"));
    auto& noCards = *Content::Spawn(R"({"name": "NoCards", "components": {
        "SkillInventoryPanel": {"slotTemplate": "shop/SkillSlot"}}})")
                         .Get<SkillInventoryPanel>();
    EXPECT_TRUE(Logged("SkillInventoryPanel is missing a card"));
    EXPECT_EQ(noCards.Slots().size(), 5u);
    // The offer is free, so the refusal comes from the card that cannot be made, not from the
    // price.
    EXPECT_FALSE(noCards.TryAcceptOffer(Skill(DamageAll), nullptr, true));
}

TEST_F(PotionBar, ATapUsesOnePotionButNotInTheShopWhereItCanBeSold)
{
    // Equal potions do not stack: each copy takes a slot of its own.
    Own({SleepPotion, SleepPotion, WipeTraitPotion});
    Tap(Slot(*bar, 0));
    EXPECT_EQ(Contents(*bar), "- SleepPotion WipeTraitPotion - -");
    EXPECT_EQ(potions->GetOwnedCount(SleepPotion), 1);
    EXPECT_EQ(TextAt("PotionTooltip/Info"), "") << "the tooltip goes with its card";

    OpenShop(0);
    Tap(Slot(*bar, 1));
    // The swap also shows that the tap before it used nothing up, since the potion is still there
    // to be moved.
    Drag(Slot(*bar, 1), Slot(*bar, 2));
    EXPECT_EQ(Contents(*bar), "- WipeTraitPotion SleepPotion - -");

    Drag(Slot(*bar, 1), At("SellBin"));
    Wait(Settle);
    EXPECT_EQ(Contents(*bar), "- - SleepPotion - -");
    EXPECT_EQ(potions->GetOwnedCount(WipeTraitPotion), 0);
    // Opening the shop set the balance to 0, so this is the price of the one potion.
    EXPECT_EQ(wallet->Coins(), 3);
}

} // namespace

} // namespace tapgrove

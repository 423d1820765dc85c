/*
 * Buys, uses, swaps and sells cards through taps and drags, and compares the wallet, the slots and
 * the owned counts with what each step should leave. The fixture launches straight into the
 * opening pick and makes clicks strong enough that play reaches the shop quickly. `EnterShopRich`
 * then fills the wallet, `OnOffer` and `RefreshUntilOffered` find a card, and `ExpectBuys` pays
 * for it. Further tests cover what may be done at night, the layout of the panels and a full run
 * that buys along the way.
 */
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/match/run/HumanManager.h"
#include "game/progression/backpack/CardSlot.h"
#include "game/progression/backpack/PotionInventoryPanel.h"
#include "game/progression/backpack/SkillInventoryCard.h"
#include "game/progression/backpack/SkillInventoryPanel.h"
#include "game/progression/enhancements/EnhancementManager.h"
#include "game/progression/offers/PotionOfferWidget.h"
#include "game/progression/offers/SkillChoiceOptionWidget.h"
#include "game/progression/potions/PotionManager.h"
#include "game/progression/shop/ShopManager.h"
#include "game/progression/skills/SkillManager.h"
#include "game/units/resources/ResourceNode.h"
#include "playtest/Player.h"
#include "support/ScenarioTest.h"

namespace tapgrove {
namespace {

using Prompt = Player::Prompt;

/// A fresh run at its opening pick. One click kills, so that the choices are tested and not the balance.
class ShopScenario : public ScenarioTest {
protected:
    ShopScenario()
    {
        Launch("Gameplay");
        player.WaitFor(Prompt::OpeningPick);
        // The override comes after the prompt, when the scene and its skill manager are up.
        SkillManager::Instance()->OverrideBaseClickDamage(5000, 5000);
    }

    void PlayTo(Prompt prompt)
    {
        player.PlayUntil([&] { return player.WaitForPrompt() == prompt; });
        // The last kills' coins land.
        Wait(1.5);
    }

    void EnterShopRich()
    {
        PlayTo(Prompt::Shop);
        // Checked before the wallet is overwritten, as 100,000 coins would hide that the play up
        // to here had earned nothing.
        EXPECT_GT(Coins(), 0);
        ShopManager::Instance()->ApplySaveData(100'000);
    }

    // Looks through active widgets only, so a card that has been bought no longer counts. Gives
    // null when nothing matches; callers that use the result directly rely on the offer being
    // there.
    template <class Widget, class Kind>
    Widget* OnOffer(Kind id) const
    {
        for (Widget* card : Scene::FindObject("Shop")->GetAllInChildren<Widget>(Search::Active)) {
            if (card->Option().id == id)
                return card;
        }
        return nullptr;
    }

    const SkillChoiceOptionWidget& RefreshUntilOffered(SkillId id)
    {
        // Offers are drawn at random, so the number of refreshes is not known. The limit of 300
        // turns an endless search into a failure.
        for (int refreshes = 0; refreshes < 300; ++refreshes) {
            if (const auto* card = OnOffer<SkillChoiceOptionWidget>(id))
                return *card;
            TapText("Refresh");
        }
        throw std::runtime_error("The shop never offers it.");
    }

    /// Takes the price on the card out of the wallet.
    void ExpectBuys(const OfferCard& card, const CardSlot* dropOn = nullptr)
    {
        // A potion shows its price only under the pointer.
        MoveTo(card);
        // Worked out before the purchase, since the card is inactive afterwards. With 100 coins
        // and a price of 30, 70 must be left. The wallet is read here, after any refreshes, so
        // those do not enter the sum.
        const int left = Coins() - std::stoi(card.CostText()->GetText());
        if (dropOn)
            Drag(card, *dropOn);
        else
            Tap(card);
        EXPECT_EQ(Coins(), left);
        EXPECT_FALSE(card.Owner().IsActive());
    }

    static int Coins() { return ShopManager::Instance()->Coins(); }
    static int Owned(SkillId id) { return SkillManager::Instance()->GetOwnedCountTotal(id); }
    static SkillInventoryPanel& Backpack() { return *Scene::Find<SkillInventoryPanel>(); }
    static CardSlot& SkillSlot(std::size_t index) { return *Backpack().Slots().at(index); }
    static CardSlot& PotionSlot(std::size_t index) { return *Scene::Find<PotionInventoryPanel>()->Slots().at(index); }

    Player player{*this};
};

TEST_F(ShopScenario, BuysByTapAndByDragRefreshesStacksSwapsAndSells)
{
    using enum SkillId;
    EnterShopRich();
    ExpectBuys(RefreshUntilOffered(BaseDamageBoost));
    ExpectBuys(RefreshUntilOffered(ClickCapBoost), &SkillSlot(3));
    // Dropped on the empty slot 4, the second copy still joins the first in slot 0. The count
    // becomes 2 and slot 4 stays empty.
    ExpectBuys(RefreshUntilOffered(BaseDamageBoost), &SkillSlot(4));
    EXPECT_EQ(Owned(BaseDamageBoost), 2);
    EXPECT_TRUE(Look().Shows("×2"));
    EXPECT_FALSE(SkillSlot(4).HasCard());

    // Both slots hold a card, so the drag makes them change places.
    Drag(SkillSlot(0), SkillSlot(3));
    EXPECT_EQ(Backpack().FindCard(ClickCapBoost)->CurrentSlot(), &SkillSlot(0));
    EXPECT_EQ(Backpack().FindCard(BaseDamageBoost)->CurrentSlot(), &SkillSlot(3));

    // The stack is sold as a whole, so both copies are paid for. At a sell price of 10, the wallet
    // must grow by 20.
    const int afterSale = Coins() + 2 * SkillManager::Instance()->GetDefinition(BaseDamageBoost)->SellPrice();
    Drag(SkillSlot(3), *Look().ByPath("SellBin"));
    // The coins of a sale need time to reach the wallet.
    Wait(1.5);
    EXPECT_EQ(Coins(), afterSale);
    EXPECT_EQ(Owned(BaseDamageBoost), 0);

    player.LeaveShop();
    player.WaitFor(Prompt::Turn);
    EXPECT_EQ(Owned(ClickCapBoost), 1);
}

TEST_F(ShopScenario, APotionIsUsedAndACardSoldInTheTurnButNotAtNight)
{
    EnterShopRich();
    ExpectBuys(*OnOffer<PotionOfferWidget>(PotionId::HealthRecoverAllPotion), &PotionSlot(2));
    // Bought by tap, this potion goes to the first free slot, 0, which the sale below relies on.
    ExpectBuys(*OnOffer<PotionOfferWidget>(PotionId::SleepPotion));
    ExpectBuys(RefreshUntilOffered(SkillId::BaseDamageBoost));
    player.LeaveShop();
    player.WaitFor(Prompt::Turn);

    const auto useAndSell = [&] {
        Tap(PotionSlot(2));
        Drag(PotionSlot(0), *Look().ByPath("SellBin"));
        Drag(SkillSlot(0), *Look().ByPath("SellBin"));
        // Counts the cards still in place: 3 means that nothing was used or sold, 0 that
        // everything was.
        return PotionSlot(2).HasCard() + PotionSlot(0).HasCard() + SkillSlot(0).HasCard();
    };
    const auto landHealth = [] {
        int health = 0;
        for (const ResourceNode* node : Scene::FindAll<ResourceNode>())
            health += node->CurrentHealth();
        return health;
    };

    TapText("End Turn");
    EXPECT_EQ(useAndSell(), 3);
    // Checked after the attempts, so it is certain that the night had not ended while they were
    // made.
    ASSERT_TRUE(HumanManager::Instance()->IsNight());

    player.WaitFor(Prompt::Turn);
    // Taken after the night and before the potion, so a larger sum afterwards can be put down to
    // the healing.
    const int hurt = landHealth();
    EXPECT_EQ(useAndSell(), 0);
    EXPECT_GT(landHealth(), hurt);
}

TEST_F(ShopScenario, TheOpeningSkillAndABossRewardAreFree)
{
    Drag(*Look().ByPath("BeginPanel/Board/Skills/First/Offer"), SkillSlot(1));
    player.WaitFor(Prompt::Turn);
    EXPECT_TRUE(SkillSlot(1).HasCard());
    // The wallet is empty after the opening pick, and the card is in its slot all the same.
    EXPECT_EQ(Coins(), 0);

    PlayTo(Prompt::BossReward);
    const int before = Coins();
    player.TakeBossReward();
    player.WaitFor(Prompt::Turn);
    EXPECT_EQ(EnhancementManager::Instance()->CaptureSaveData().acquiredEnhancements.size(), 1u);
    EXPECT_GT(Coins(), before);
    EXPECT_EQ(HumanManager::Instance()->CurrentRound(), 2);
}

TEST_F(ShopScenario, PanelsFitTheScreenAndHiddenOnesAreOffIt)
{
    EnterShopRich();
    // Extra slots make both bars larger than at the start of a run, which leaves the least room
    // for the other panels.
    Backpack().AddExtraSlots(1);
    Scene::Find<PotionInventoryPanel>()->SetAdditionalSlots(2);
    for (const Vec2 size : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2520, 1080}}) {
        Resize(size);
        Frames(2);
        const auto rectOf = [](std::string_view path) {
            return Scene::FindObject("Offers")->FindChild(path)->WorldRect();
        };
        const Rect screen{{0, 0}, size};
        EXPECT_FALSE(rectOf("BeginPanel/Board").Overlaps(screen) || rectOf("BossReward/Board").Overlaps(screen));

        // Each panel is compared with the shop's board and the panels before it, so every pair is
        // checked once: 1 + 2 + 3 + 4 + 5 = 15 pairs per size.
        std::vector<Rect> taken{rectOf("Shop/Board")};
        for (const char* name : {"CoinCounter", "PotionBar", "Backpack", "SellBin", "PauseButton"}) {
            const Rect rect = Scene::FindObject(name)->WorldRect();
            // Half a pixel of slack allows for rounding at the edges and for a panel that ends
            // exactly on the border, such as 1280 of 1280.
            EXPECT_TRUE(screen.Contains(rect.min + 0.5f) && screen.Contains(rect.max - 0.5f))
                << name << " at " << size.x;
            for (const Rect& other : taken)
                EXPECT_FALSE(rect.Overlaps(other)) << name << " at " << size.x;
            taken.push_back(rect);
        }
    }
}

TEST_F(ShopScenario, LongRunIsWonWhileBuyingInEveryShop)
{
    int visits = 0;
    int rounds = 0;
    // The condition returns false each time, so it never ends the play itself. It serves as a hook
    // that shops and notes the round, which is kept out here for use after the run.
    player.PlayUntil([&] {
        rounds = HumanManager::Instance()->CurrentRound();
        if (!ShopManager::Instance()->IsShopOpen())
            return false;
        // Goes up at each call that finds the shop open, hence the comparison with "at least"
        // below.
        ++visits;
        for (const char* offer :
             {"Shelf/Enhancements/First/Offer", "Board/Skills/First/Offer", "Potions/First/Offer"}) {
            // An offer that is missing or already bought is passed over.
            if (const std::optional<ScreenObject> card = Look().ByPath(offer))
                Tap(*card);
        }
        return false;
    });
    EXPECT_EQ(Look().scene, "MainMenu");
    EXPECT_GE(visits, rounds);
    EXPECT_TRUE(Logged("Victory! All rounds completed."));
}

} // namespace

} // namespace tapgrove

/*
 * Checks how coins are earned and spent, and how the shop, the opening gift and the boss reward
 * hand out their offers. Most tests drive the panels through taps and drags in a Market, then
 * compare the wallet, the labels and the count of finish callbacks. Panels slide in and out, and a
 * visit only finishes after the slide, so the waits between the steps matter. The BareWallet tests
 * build their own small scenes instead, to see how the wallet manages without its usual
 * surroundings.
 */
#include "Market.h"
#include "game/presentation/tweening/TweenService.h"
#include "game/progression/offers/EnhancementOfferWidget.h"
#include "game/progression/shop/BeginPanelController.h"
#include "game/progression/shop/BossEnhancementRewardPanel.h"

#include <climits>

namespace tapgrove {
namespace {

using Wallet = Market;
using ShopVisit = Market;
using BareWallet = EngineTest;

TEST_F(Wallet, SpendsTheDiscountedPriceOrNothing)
{
    struct Case {
        int coins, amount;
        float multiplier;
        bool discount, paid;
        int left;
    };
    // Prices are rounded down: 7 at 0.8 is 5.6 and costs 5, and 1 at 0.8 costs nothing. A negative
    // multiplier or amount costs nothing either, and a price beyond the purse is refused and takes
    // nothing. INT_MAX has no exact float, so the last case would overflow if the product were
    // converted back unchecked.
    for (const Case& c :
         {Case{20, 10, 0.8f, true, true, 12}, Case{20, 7, 0.8f, true, true, 15}, Case{20, 10, 0.7f, true, true, 13},
          Case{20, 10, 0.8f, false, true, 10}, Case{0, 1, 0.8f, true, true, 0}, Case{3, 9, -1, true, true, 3},
          Case{9, 10, 2, true, false, 9}, Case{4, -5, 1, true, true, 4}, Case{INT_MAX, INT_MAX, 1, true, true, 0}}) {
        wallet->ApplySaveData(c.coins);
        wallet->SetPurchaseMultiplier(c.multiplier);
        EXPECT_EQ(wallet->TrySpend(c.amount, c.discount), c.paid) << c.amount << " at " << c.multiplier;
        // Reads the label instead of the wallet, so the display is checked along with the balance.
        EXPECT_EQ(TextAt("CoinCounter/Label"), std::to_string(c.left)) << c.amount << " at " << c.multiplier;
    }
}

TEST_F(Wallet, NeitherWrapsNorGoesNegative)
{
    // A negative balance loads as 0, and adding a negative amount must not take it below that.
    wallet->ApplySaveData(-4);
    wallet->AddCoins(-3);
    EXPECT_EQ(wallet->Coins(), 0);

    wallet->ApplySaveData(INT_MAX - 1);
    wallet->AddCoins(10);
    // The wallet is already full, so the three coins that land later must not wrap it around
    // either.
    wallet->EnqueueCoinReward(Vec2(0), 3);
    Wait(Settle);
    EXPECT_EQ(wallet->Coins(), INT_MAX);
}

TEST_F(Wallet, CreditsCoinByCoinAndTheRestWhenDisabled)
{
    std::vector<int> counts;
    ShopManager::CoinsChanged.Add(&At("Camera"), [&](int coins) { counts.push_back(coins); });
    wallet->EnqueueCoinReward(Vec2(0), 3);
    // A queued reward is not in the wallet yet; each coin counts when its icon lands.
    EXPECT_EQ(wallet->Coins(), 0);
    EXPECT_TRUE(WaitUntil([] { return At("CoinCounter").LocalScale().x > 1.1f; }, 2));
    Wait(Settle);
    // One announcement for each coin, with the new balance, not a single one for the whole reward.
    EXPECT_EQ(counts, (std::vector{1, 2, 3}));
    // The counter swells when coins land and must return to exactly 1, or repeated rewards would
    // make it grow.
    EXPECT_EQ(At("CoinCounter").LocalScale(), Vec2(1));

    wallet->EnqueueCoinReward(Vec2(0), 4);
    wallet->SetEnabled(false);
    // Disabling pays the outstanding 4 at once on top of the 3, so no coins are lost with their
    // icons.
    EXPECT_EQ(wallet->Coins(), 7);
    wallet->SetEnabled(true);
    Wait(Settle);
    EXPECT_EQ(wallet->Coins(), 7) << "the icons that were still flying pay nothing more";
}

TEST_F(BareWallet, CreditsALandingWithoutACounter)
{
    // The icons fly to the canvas itself, and there is no CoinCounter in this scene for the wallet
    // to find.
    Content::Spawn(R"([{"name": "Target", "components": {"Canvas": {},
                           "TweenService": {"coinFxTemplate": "fx/FlyingCoin", "coinFxTarget": "."}}},
                       {"name": "Wallet", "components": {"ShopManager": {}}}])");
    ShopManager::Instance()->EnqueueCoinReward(Vec2(0), 5);
    EXPECT_EQ(ShopManager::Instance()->Coins(), 0);
    Wait(2);
    EXPECT_EQ(ShopManager::Instance()->Coins(), 5);
}

TEST_F(BareWallet, OneWithAnOfferPanelReplacesOneWithout)
{
    const auto add = [&](std::string name, std::string fields) {
        Content::Spawn(R"({"name": ")" + name + R"(", "components": {"ShopManager": {)" + fields +
                       R"(}}, "children": [{"name": "Skills", "components": {"SkillChoiceUI": {}}}]})");
        // Gives the surplus manager time to go before the managers are counted.
        Frames();
        EXPECT_EQ(Scene::FindAll<ShopManager>().size(), 1u);
        return ShopManager::Instance()->Owner().Name();
    };
    // The first one stays against an equal. Only one that has an offer panel displaces one that
    // has none, and after that it stays as well.
    EXPECT_EQ(add("Plain", ""), "Plain");
    EXPECT_EQ(add("Second", ""), "Plain");
    EXPECT_EQ(add("Wired", R"("skillChoiceUI": "Skills")"), "Wired");
    EXPECT_EQ(add("Fourth", R"("skillChoiceUI": "Skills")"), "Wired");

    int calls = 0;
    ShopManager::Instance()->OpenShop(Action::Unbound([&] { ++calls; }));
    EXPECT_EQ(calls, 1) << "without a catalogue there is nothing to offer";
    EXPECT_FALSE(ShopManager::Instance()->IsShopOpen());
}

TEST_F(ShopVisit, EndsOnceAfterItsSlideHoweverOftenItIsLeft)
{
    EXPECT_FALSE(Look().ByPath("Leave"));
    OpenShop(0);
    TapText("Leave");
    wallet->CloseShop();
    // While the panel slides out the shop still counts as open, and a second request to close
    // neither restarts nor finishes it.
    EXPECT_TRUE(wallet->IsShopOpen() && wallet->IsAnimatingExit());
    EXPECT_EQ(finished, 0);

    Wait(Settle);
    wallet->CloseShop();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(wallet->IsShopOpen() || SkillChoiceUI::Instance()->IsVisible() || At("Shop/Backdrop").IsActive());
}

TEST_F(ShopVisit, RefreshesCostMoreEachTimeAndIgnoreTheDiscount)
{
    // With the discount in the backpack, the full prices below show that refreshing ignores it.
    Own({SkillId::ShopDiscountBoost});
    OpenShop(5);
    const auto names = [] { return SkillOffer(0).NameText()->GetText() + SkillOffer(1).NameText()->GetText(); };
    struct Step {
        int coinsLeft;
        const char* nextPrice;
        bool redrawn;
    };
    // Refreshing costs 1, then 2, so 5 coins become 4 and then 2. The third would cost 3, so it
    // takes nothing and leaves the same offers.
    for (const Step& step : {Step{4, "2", true}, Step{2, "3", true}, Step{2, "3", false}}) {
        const std::string before = names();
        Tap(At("Refresh"));
        EXPECT_EQ(wallet->Coins(), step.coinsLeft);
        EXPECT_EQ(TextAt("Refresh/Price/Amount"), step.nextPrice);
        EXPECT_EQ(names() != before, step.redrawn);
    }

    SkillChoiceUI::Instance()->SkipSelection();
    Frames();
    EXPECT_FALSE(At("Refresh").IsActive());
    EXPECT_TRUE(wallet->IsShopOpen());

    wallet->CloseShop();
    Wait(Settle);
    OpenShop(0);
    // The price starts again at 1 with each visit.
    EXPECT_EQ(TextAt("Refresh/Price/Amount"), "1");
}

TEST_F(ShopVisit, SellsOneEnhancementEvenWhileItSlidesOut)
{
    for (const bool leaving : {false, true}) {
        OpenShop(1000);
        if (leaving)
            wallet->CloseShop();
        EXPECT_TRUE(EnhancementOffer(0).TryTake());
        // In an open shop the purchase hides the other card at once. During the exit it stays
        // visible, but must refuse to be taken all the same.
        EXPECT_EQ(EnhancementOffer(1).Owner().IsActive(), leaving) << "the other cards leave with the panel";
        EXPECT_FALSE(EnhancementOffer(1).TryTake());
        wallet->CloseShop();
        Wait(Settle);
    }
    // Two visits, one purchase in each.
    EXPECT_EQ(enhancements->CaptureSaveData().acquiredEnhancements.size(), 2u);
}

class BeginPanel : public Market {
protected:
    BeginPanel()
    {
        wallet->AddCoins(100);
        Scene::Find<BeginPanelController>()->Show(CountFinish());
        // The second call must change nothing: ExpectOnly later wants exactly one finish callback.
        Scene::Find<BeginPanelController>()->Show(CountFinish());
        Wait(0.6);
    }

    static OfferCard& Gift(int place) { return OfferIn("BeginPanel/Board/Skills", place); }

    /// Snatches at everything while the panel slides out.
    void ExpectOnly(int skillCount, int coinCount)
    {
        // Tries the coins, another tap and a drop in turn. The gift has been chosen by now, so
        // none of them may add anything.
        Tap(At("Purse"));
        Tap(Gift(1));
        EXPECT_FALSE(Gift(2).TryTake(&Slot(*backpack, 4)));
        EXPECT_EQ(finished, 0);
        Wait(Settle);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(skills->GetTotalInventoryCount(), skillCount);
        // The 100 coins come from the constructor, so only the difference is the gift.
        EXPECT_EQ(wallet->Coins(), 100 + coinCount);
        EXPECT_FALSE(Look().ByPath("Purse"));
    }
};

TEST_F(BeginPanel, ATappedSkillIsTheOneGift)
{
    Tap(Gift(0));
    ExpectOnly(1, 0);
}

TEST_F(BeginPanel, ADroppedSkillIsTheOneGift)
{
    Drag(Gift(0), Slot(*backpack, 2));
    EXPECT_TRUE(Slot(*backpack, 2).HasCard());
    ExpectOnly(1, 0);
}

TEST_F(BeginPanel, TheCoinsAreTheOneGift)
{
    // Read before the tap, so the amount can change in the data without touching the test.
    const int promised = std::stoi(TextAt("Purse/Price/Amount"));
    EXPECT_GT(promised, 0);
    Tap(At("Purse"));
    ExpectOnly(0, promised);
}

using BossReward = Market;

TEST_F(BossReward, GivesAnEnhancementAndCoinsAndHandsThePanelBackToTheShop)
{
    auto& reward = *Scene::Find<BossEnhancementRewardPanel>();
    reward.Show(CountFinish());
    Wait(0.6);
    // Remembers the offer before it is taken, to compare it with what is owned afterwards.
    const EnhancementId picked = EnhancementOffer(1).As<EnhancementOfferWidget>()->Option().id;
    EXPECT_EQ(EnhancementOffer(1).CostText()->GetText(), "0");
    TapPath("Dock/Enhancements/Second/Offer");
    Wait(Settle);
    EXPECT_TRUE(enhancements->HasEnhancement(picked));
    EXPECT_EQ(wallet->Coins(), 10);
    EXPECT_EQ(finished, 1);

    OpenShop(1000);
    const int price = std::stoi(EnhancementOffer(0).CostText()->GetText());
    // The same offers hung under Dock during the reward. Finding them under Shelf shows that the
    // shop has the panel back.
    TapPath("Shelf/Enhancements/First/Offer");
    Wait(Settle);
    EXPECT_GT(price, 0);
    EXPECT_EQ(wallet->Coins(), 1000 - price) << "a purchase pays no bonus";

    // Acquires all that can still be drawn. The reward then has nothing to show and must finish at
    // once, without a slide to wait for.
    for (const EnhancementOption& rest : enhancements->DrawEnhancementOptions(6))
        enhancements->ApplyEnhancement(enhancements->GetDefinition(rest.id));
    reward.Show(CountFinish());
    EXPECT_EQ(finished, 2) << "nothing is left to give";
}

} // namespace

} // namespace tapgrove

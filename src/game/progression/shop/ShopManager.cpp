/*
 * Holds the player's coins and brings in rewards that fly to the counter before they count. A
 * reward is booked as pending when its coins take off, and HandleCoinLanded moves it into the
 * balance one coin for each landing. Where no flight is possible the amount is added directly. The
 * balance changes through SetCoins, which clamps it, refreshes the text and raises CoinsChanged.
 */
#include "game/progression/shop/ShopManager.h"

#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/tweening/TweenService.h"
#include "game/progression/offers/EnhancementChoiceUI.h"
#include "game/progression/offers/PotionChoiceUI.h"
#include "game/progression/offers/SkillChoiceUI.h"
#include "game/units/humans/HumanBase.h"

namespace tapgrove {

void ShopManager::Describe(Fields<ShopManager>& fields)
{
    fields.Add("killReward", &ShopManager::killReward);
    fields.Add("startingCoins", &ShopManager::startingCoins);
    fields.Add("coinText", &ShopManager::coinText);
    fields.Add("coinDisplayRoot", &ShopManager::coinDisplayRoot);
    fields.Include(&ShopManager::counterPop);
    fields.Add("skipButton", &ShopManager::skipButton);
    fields.Add("skillChoiceUI", &ShopManager::skillChoiceUI);
    fields.Add("refreshButton", &ShopManager::refreshButton);
    fields.Add("refreshCostText", &ShopManager::refreshCostText);
    fields.Add("potionChoiceUI", &ShopManager::potionChoiceUI);
    fields.Add("enhancementChoiceUI", &ShopManager::enhancementChoiceUI);
    fields.Add("skillOptionsPerShop", &ShopManager::skillOptionsPerShop).Min(1);
    fields.Add("potionOptionsPerShop", &ShopManager::potionOptionsPerShop).Min(1);
    fields.Add("enhancementOptionsPerShop", &ShopManager::enhancementOptionsPerShop).Min(1);
    fields.Add("shopPanelRoot", &ShopManager::shopPanelRoot);
    fields.Include(&ShopManager::presentation);
    fields.Add("refreshBaseCost", &ShopManager::refreshBaseCost).Min(0);
    fields.Add("refreshCostIncrease", &ShopManager::refreshCostIncrease).Min(0);
}

// The result is rounded down, so a small cost can become free: 1 at a multiplier of 0.5 gives 0. A
// cost of 0 or less gives 0.
int ShopManager::AdjustedCost(int cost, float multiplier)
{
    // Single precision on purpose: in double, 0.7f of 10 would round down to 6.
    return cost > 0 ? std::max(0, FloorToInt(multiplier * static_cast<float>(cost))) : 0;
}

void ShopManager::OnCreate()
{
    // A wallet that can run a shop replaces one that cannot.
    if (const ShopManager* other = Instance(); other && HasOfferPanel() && !other->HasOfferPanel())
        other->Owner().Destroy();
    if (!ClaimInstance())
        return;

    SetCoins(startingCoins);
    counterPop.Attach(coinDisplayRoot);
    PrepareVisit();
}

void ShopManager::OnLateUpdate()
{
    // Tried every frame because the tween service may appear after this object; once bound, the
    // call returns at once.
    BindCoinLandings();
    UpdateButtons();
}

void ShopManager::OnDisable()
{
    if (coinCarrier)
        coinCarrier->CoinCollectArrived.Remove(this);
    coinCarrier = nullptr;
    // Coins still in the air are paid out now, since their landings will no longer be heard. The
    // exchange resets the count, so they are not paid again after the shop is enabled.
    AddCoins(std::exchange(pendingCoinArrivals, 0));
    counterPop.Stop();
}

void ShopManager::AddCoins(int amount)
{
    if (amount > 0)
        SetCoins(SaturatingAdd(coins, amount));
}

void ShopManager::EnqueueCoinReward(const HumanBase* source, int amount)
{
    // Without a source there is no place to fly from, so the coins count immediately.
    if (source)
        EnqueueCoinReward(source->CoinCollectWorldPosition(), amount);
    else
        AddCoins(amount);
}

void ShopManager::EnqueueCoinReward(Vec2 worldStartPosition, int amount)
{
    if (amount <= 0)
        return;
    // The landing handler must be in place before the coins take off, or their arrival would go
    // unpaid.
    BindCoinLandings();
    // A reward of 5 raises the pending count by 5 and leaves the balance alone until the coins
    // land. If the flight is refused, the 5 are added here.
    if (coinCarrier && coinCarrier->PlayCoinCollectFx(worldStartPosition, amount))
        pendingCoinArrivals = SaturatingAdd(pendingCoinArrivals, amount);
    else
        AddCoins(amount);
}

void ShopManager::EnqueueCoinRewardFromScreen(Vec2 screenPoint, int amount)
{
    const Camera* camera = Camera::Main();
    // Without a main camera the screen point is used as a world point unchanged; the start may
    // look wrong, but the amount is still paid.
    EnqueueCoinReward(camera ? camera->ScreenToWorld(screenPoint) : screenPoint, amount);
}

bool ShopManager::TrySpend(int amount, bool applyDiscount)
{
    if (amount <= 0)
        return true;
    // A price of 10 at a multiplier of 0.7 becomes 7: a balance of 7 pays and drops to 0, while 6
    // is refused and stays as it was.
    const int price = applyDiscount ? AdjustedCost(amount, purchaseMultiplier) : amount;
    if (coins < price)
        return false;
    SetCoins(coins - price);
    return true;
}

void ShopManager::SetCoins(int value)
{
    coins = std::max(0, value);
    if (coinText)
        coinText->SetText(std::to_string(coins));
    CoinsChanged.Raise(coins);
}

void ShopManager::BindCoinLandings()
{
    // A disabled wallet must not bind, because OnDisable, which removes the handler, has already
    // run. Rewards that arrive in that state find no carrier and are added directly.
    if (coinCarrier || !IsInstance() || !IsActiveAndEnabled())
        return;
    coinCarrier = TweenService::Instance();
    if (!coinCarrier)
        return;

    // The flight needs the counter as its target; without a display root the service keeps
    // whatever target it has.
    if (coinDisplayRoot) {
        coinCarrier->SetCoinFxTarget(coinDisplayRoot);
        if (Canvas* canvas = coinDisplayRoot->GetInParents<Canvas>())
            coinCarrier->SetCoinFxCanvas(canvas);
    }
    coinCarrier->CoinCollectArrived.Add(this, &ShopManager::HandleCoinLanded);
}

void ShopManager::HandleCoinLanded()
{
    // A landing with nothing pending pays nothing and makes no sound, but the counter still
    // bounces.
    if (pendingCoinArrivals > 0) {
        --pendingCoinArrivals;
        AddCoins(1);
        if (const Ref<AudioManager> audio = AudioManager::Instance())
            audio->PlayOneShot(AudioManager::AudioId::CoinIn);
    }
    counterPop.Play();
}

} // namespace tapgrove

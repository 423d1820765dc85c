#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneSingleton.h"
#include "game/presentation/panels/SlidingPanel.h"
#include "game/progression/shop/CounterPop.h"

namespace tapgrove {

class Button;
class EnhancementChoiceUI;
class HumanBase;
class PotionChoiceUI;
class SkillChoiceUI;
class Text;
class TweenService;

/// The player's coin wallet, and the shop visit between waves. The offer panels do the buying; a visit ends only
/// through `CloseShop`.
class ShopManager : public SceneSingleton<ShopManager> {
public:
    static constexpr int ExecutionOrder = -200;

    static inline Event<int> CoinsChanged;

    static void Describe(Fields<ShopManager>& fields);
    /// What `cost` comes to under a price multiplier: rounded down, and never negative.
    static int AdjustedCost(int cost, float multiplier);

    void OnCreate() override;
    void OnEnable() override { BindCoinLandings(); }
    void OnLateUpdate() override;
    void OnDisable() override;

    // The wallet: ShopManager.cpp

    /// Without those still in flight.
    int Coins() const { return coins; }
    int KillReward() const { return killReward; }
    /// Amounts of 0 or less are ignored, here and in the flying rewards.
    void AddCoins(int amount);
    /// The coins fly to the counter, and each is credited as it lands. Those that cannot fly are credited at once.
    void EnqueueCoinReward(const HumanBase* source, int amount);
    void EnqueueCoinReward(Vec2 worldStartPosition, int amount);
    /// The same from a point of the interface.
    void EnqueueCoinRewardFromScreen(Vec2 screenPoint, int amount);
    /// False, and nothing changes, when the coins do not suffice.
    bool TrySpend(int amount, bool applyDiscount);
    void SetPurchaseMultiplier(float multiplier) { purchaseMultiplier = Clamp01(multiplier); }
    void ApplySaveData(int savedCoins) { SetCoins(savedCoins); }

    // The visit: ShopManagerVisit.cpp

    /// `onFinished` runs once: when the visit ends, or at once when there is nothing to offer.
    void OpenShop(Action onFinished);
    void CloseShop();
    void ResetRefreshCost() { SetRefreshCost(refreshBaseCost); }
    /// Still true while the panel slides out.
    bool IsShopOpen() const { return shopOpen; }
    bool IsAnimatingExit() const { return animatingExit; }

private:
    bool HasOfferPanel() const { return skillChoiceUI || potionChoiceUI || enhancementChoiceUI; }
    void SetCoins(int value);
    void BindCoinLandings();
    void HandleCoinLanded();

    void PrepareVisit();
    void OfferSkills();
    void OnRefreshButtonClicked();
    void SetRefreshCost(int cost);
    void UpdateButtons() const;
    void CompleteVisit();

    int killReward = 5;
    int startingCoins = 0;
    Ref<Text> coinText;
    /// Where the coins fly to.
    Ref<SceneObject> coinDisplayRoot;
    CounterPop counterPop;

    Ref<Button> skipButton;
    Ref<SkillChoiceUI> skillChoiceUI;
    Ref<Button> refreshButton;
    Ref<Text> refreshCostText;
    Ref<PotionChoiceUI> potionChoiceUI;
    Ref<EnhancementChoiceUI> enhancementChoiceUI;
    int skillOptionsPerShop = 3;
    int potionOptionsPerShop = 3;
    int enhancementOptionsPerShop = 3;
    Ref<SceneObject> shopPanelRoot;
    SlidingPanel presentation;
    int refreshBaseCost = 1;
    int refreshCostIncrease = 1;

    int coins = 0;
    int pendingCoinArrivals = 0;
    float purchaseMultiplier = 1;
    /// The service whose landings the wallet is listening to.
    Ref<TweenService> coinCarrier;

    Action pendingShopCallback;
    int currentRefreshCost = 0;
    bool shopOpen = false;
    bool animatingExit = false;
    bool skillPanelActive = false;
};

} // namespace tapgrove

/*
 * Runs one shop visit from opening to teardown. `OpenShop` keeps the callback, resets the refresh
 * price and fills the three offer panels; their results decide whether the shop slides in or the
 * callback runs at once. `CloseShop` starts the slide out, and `CompleteVisit` then clears the
 * state, hides the panels and runs the callback. `shopOpen`, `animatingExit` and
 * `skillPanelActive` are the shared state that decides which clicks count and which buttons show.
 */
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/progression/enhancements/EnhancementManager.h"
#include "game/progression/offers/EnhancementChoiceUI.h"
#include "game/progression/offers/PotionChoiceUI.h"
#include "game/progression/offers/SkillChoiceUI.h"
#include "game/progression/potions/PotionManager.h"
#include "game/progression/shop/ShopManager.h"
#include "game/progression/skills/SkillManager.h"

namespace tapgrove {
namespace {

/// Shows a fresh draw of the manager's on the panel. False, and the panel hides, when there is nothing to show.
template <class Manager, class Panel, class Draw>
bool ShowDraw(Panel* panel, Draw draw, int count, Action onFinished = {})
{
    if (!panel)
        return false;
    if (Manager* manager = Manager::Instance()) {
        if (const auto options = (manager->*draw)(count); !options.empty()) {
            panel->Show(options, std::move(onFinished));
            return true;
        }
    }
    // Reached both when the manager is absent and when its draw came back empty, so a panel never
    // keeps offers from an earlier visit.
    panel->Hide();
    return false;
}

void ShowButton(Button* button, bool shown)
{
    if (!button)
        return;
    button->SetInteractable(shown);
    button->Owner().SetActive(shown);
}

} // namespace

void ShopManager::PrepareVisit()
{
    if (skipButton) {
        // Clearing first keeps a repeated call from binding the handler twice. It also drops
        // whatever else was listening to the button.
        skipButton->onClick.Clear();
        skipButton->onClick.Add(this, &ShopManager::CloseShop);
    }
    if (refreshButton) {
        refreshButton->onClick.Clear();
        refreshButton->onClick.Add(this, &ShopManager::OnRefreshButtonClicked);
    }
    UpdateButtons();
    presentation.Prepare(*this, shopPanelRoot);
}

void ShopManager::OpenShop(Action onFinished)
{
    pendingShopCallback = std::move(onFinished);
    ResetRefreshCost();
    if (const Ref<SkillManager> skills = SkillManager::Instance())
        skills->HandleShopOpened();

    OfferSkills();
    const bool hasPotions =
        ShowDraw<PotionManager>(potionChoiceUI.Get(), &PotionManager::DrawPotionOptions, potionOptionsPerShop);
    const bool hasEnhancements = ShowDraw<EnhancementManager>(
        enhancementChoiceUI.Get(), &EnhancementManager::DrawEnhancementOptions, enhancementOptionsPerShop);

    // `OfferSkills` has just set `skillPanelActive`. One panel with something to show is enough to
    // open the shop.
    shopOpen = skillPanelActive || hasPotions || hasEnhancements;
    animatingExit = false;
    UpdateButtons();
    // Nothing has slid in yet, so the callback can run without going through `CompleteVisit`.
    if (!shopOpen)
        return pendingShopCallback.Take()();
    counterPop.Stop();
    presentation.SlideIn();
}

void ShopManager::CloseShop()
{
    // Without an open shop there is nothing to slide out, but the teardown still runs, along with
    // a callback that may be waiting.
    if (!shopOpen)
        return CompleteVisit();
    if (animatingExit)
        return;
    animatingExit = true;
    counterPop.Stop();
    presentation.SlideOut({this, &ShopManager::CompleteVisit});
}

void ShopManager::OfferSkills()
{
    // When the panel calls back, the flag falls and further refresh clicks are refused.
    skillPanelActive = ShowDraw<SkillManager>(skillChoiceUI.Get(), &SkillManager::DrawSkillOptions, skillOptionsPerShop,
                                              {this, [this] { skillPanelActive = false; }});
}

void ShopManager::OnRefreshButtonClicked()
{
    // `TrySpend` comes last because it takes the coins; a click refused by the earlier checks
    // costs nothing. The price ignores the discount. With a base of 1 and an increase of 1, the
    // refreshes of one visit cost 1, 2, 3 and so on.
    if (!shopOpen || !skillPanelActive || !SkillManager::Instance() || !TrySpend(currentRefreshCost, false))
        return;
    SetRefreshCost(SaturatingAdd(currentRefreshCost, refreshCostIncrease));
    OfferSkills();
}

void ShopManager::SetRefreshCost(int cost)
{
    currentRefreshCost = cost;
    if (refreshCostText)
        refreshCostText->SetText(std::to_string(cost));
}

void ShopManager::UpdateButtons() const
{
    ShowButton(skipButton, shopOpen);
    ShowButton(refreshButton, shopOpen && skillPanelActive);
}

void ShopManager::CompleteVisit()
{
    presentation.Cancel();
    presentation.ApplyAtOnce(false);
    counterPop.Stop();
    // The flags must fall before `UpdateButtons`, which reads them to hide both buttons.
    shopOpen = animatingExit = skillPanelActive = false;
    UpdateButtons();

    if (skillChoiceUI)
        skillChoiceUI->Hide();
    if (potionChoiceUI)
        potionChoiceUI->Hide();
    if (enhancementChoiceUI)
        enhancementChoiceUI->Hide();
    // Last, so that a callback which opens another visit finds the old one fully cleared and its
    // new panels are not hidden again.
    pendingShopCallback.Take()();
}

} // namespace tapgrove

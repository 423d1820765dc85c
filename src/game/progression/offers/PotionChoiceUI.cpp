/*
 * Sells potions by a tap or by a drop on a slot of the potion bar. Both meet in Take, which lets
 * the bar decide if there is one, and otherwise buys from the manager and completes the selection.
 */
#include "game/progression/offers/PotionChoiceUI.h"

#include "engine/content/Fields.h"
#include "game/progression/backpack/CardSlot.h"
#include "game/progression/backpack/PotionInventoryPanel.h"
#include "game/progression/offers/PotionOfferWidget.h"
#include "game/progression/potions/PotionManager.h"

namespace tapgrove {

void PotionChoiceUI::Describe(Fields<PotionChoiceUI>& fields)
{
    fields.Include<OfferPanel>();
    fields.Add("inventoryPanel", &PotionChoiceUI::inventoryPanel);
}

void PotionChoiceUI::Show(const std::vector<PotionOption>& options, Action onFinished)
{
    const auto drop = [this](const PotionOption& option, CardSlot& target) {
        // A slot of another kind gives null, which refuses the drop before anything is bought.
        auto* slot = target.As<PotionInventorySlot>();
        return slot && Take(option, slot);
    };
    Open(options.size(), std::move(onFinished), [&](PotionOfferWidget& card, std::size_t i) {
        // Set before Setup, so that the first drawing already follows hover reveal.
        card.ConfigureHoverReveal(true);
        card.SetDropHandler({this, drop});
        card.Setup(options[i], {this, &PotionChoiceUI::HandleOptionSelected});
    });
}

bool PotionChoiceUI::Take(const PotionOption& option, PotionInventorySlot* slot)
{
    if (!IsVisible())
        return false;

    // A drop uses the bar that owns the slot, a tap the configured inventoryPanel.
    if (auto* bar = slot ? slot->Panel()->As<PotionInventoryPanel>() : inventoryPanel.Get()) {
        const bool bought = bar->TryAcceptOffer(option, slot);
        if (!bought)
            Log::Info("Potion inventory is full or unavailable.");
        return bought;
    }

    const Ref<PotionManager> potions = PotionManager::Instance();
    if (!potions || !potions->TryPurchasePotion(option))
        return false;
    CompleteSelection();
    return true;
}

} // namespace tapgrove

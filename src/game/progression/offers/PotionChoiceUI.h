/*
 * Declares the potion panel, whose taps and drops share one purchase path.
 */
#pragma once

#include "game/progression/offers/OfferPanel.h"
#include "game/progression/potions/PotionDefinition.h"

namespace tapgrove {

class PotionInventoryPanel;
class PotionInventorySlot;
class PotionOfferWidget;

/// The potions on offer in the shop. Each card sells one.
class PotionChoiceUI : public OfferPanel<PotionChoiceUI, PotionOfferWidget> {
public:
    static void Describe(Fields<PotionChoiceUI>& fields);

    void Show(const std::vector<PotionOption>& options, Action onFinished);
    bool HandleOptionSelected(const PotionOption& option) { return Take(option, nullptr); }

private:
    // A null slot stands for a tap.
    bool Take(const PotionOption& option, PotionInventorySlot* slot);

    // Receives tapped potions; when it is empty, a tap buys directly from PotionManager.
    Ref<PotionInventoryPanel> inventoryPanel;
};

} // namespace tapgrove

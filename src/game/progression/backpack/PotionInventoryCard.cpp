/*
 * Shows a potion through the card's offer widget and turns a tap into a request to the bar to
 * consume it. The bar is the card's own row, seen as a `PotionInventoryPanel`; in any other row a
 * tap does nothing.
 */
#include "game/progression/backpack/PotionInventoryCard.h"

#include "engine/content/Fields.h"
#include "game/match/run/HumanManager.h"
#include "game/progression/backpack/PotionInventoryPanel.h"
#include "game/progression/offers/PotionOfferWidget.h"
#include "game/progression/shop/ShopManager.h"

namespace tapgrove {

void PotionInventoryCard::Describe(Fields<PotionInventoryCard>& fields)
{
    fields.Include<SlotCard>();
    fields.Add("widget", &PotionInventoryCard::widget);
}

void PotionInventoryCard::SetOption(const PotionOption& value)
{
    // Stored before the widget is looked for, because the bar consumes and sells by this option
    // even when there is nothing to draw it.
    option = value;
    if (!widget)
        widget = Owner().Get<PotionOfferWidget>();
    if (!widget)
        return;
    if (const PotionInventoryPanel* bar = Bar(); bar && bar->CardTooltip())
        widget->SetTooltip(bar->CardTooltip());
    widget->ConfigureHoverReveal(true);
    widget->ConfigureHoverRegion(&widget->Owner());
    widget->Setup(option, {});
    widget->ApplyInventoryPresentation();
}

void PotionInventoryCard::HandleTap()
{
    const HumanManager* run = HumanManager::Instance();
    const ShopManager* shop = ShopManager::Instance();
    // A locked run or an open shop blocks the tap, but a missing one does not.
    if (Bar() && !(run && run->IsInteractionLocked()) && !(shop && shop->IsShopOpen()))
        Bar()->TryConsumeCard(this);
}

PotionInventoryPanel* PotionInventoryCard::Bar() const
{
    return Panel() ? Panel()->As<PotionInventoryPanel>() : nullptr;
}

} // namespace tapgrove

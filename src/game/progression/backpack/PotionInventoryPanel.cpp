/*
 * Ties the cards of the bar to the potions that `PotionManager` holds. Buying, consuming and
 * selling follow one pattern: check what can be checked here, let the manager make its change, and
 * touch the cards only if it agreed. A refusal therefore leaves the row as it was.
 */
#include "game/progression/backpack/PotionInventoryPanel.h"

#include "engine/content/Fields.h"
#include "game/presentation/tooltips/HoverTooltipUI.h"
#include "game/progression/backpack/PotionInventoryCard.h"
#include "game/progression/enhancements/PotionInventoryCapacityEnhanceBehaviour.h"
#include "game/progression/offers/PotionChoiceUI.h"
#include "game/progression/potions/PotionManager.h"

namespace tapgrove {

void PotionInventoryPanel::Describe(Fields<PotionInventoryPanel>& fields)
{
    fields.Include<CardRow>();
    fields.Add("choiceUI", &PotionInventoryPanel::choiceUI);
    fields.Add("cardTooltip", &PotionInventoryPanel::cardTooltip);
}

void PotionInventoryPanel::OnCreate()
{
    // Builds the slots of `maxSlots` first, so the row already stands when the bonus is applied to
    // it.
    CardRow::OnCreate();
    PotionInventoryCapacityEnhanceBehaviour::ApplyExistingBonus(this);
}

bool PotionInventoryPanel::TryAcceptOffer(const PotionOption& option, CardSlot* targetSlot)
{
    const Ref<PotionManager> potions = PotionManager::Instance();
    CardSlot* room = FindRoom(targetSlot);
    // The purchase comes last in the chain, so it is not attempted when there is no room.
    if (!room || !potions || !potions->TryPurchasePotion(option))
        return false;
    // `SpawnCard` returns null only without a template or a slot, and `FindRoom` has just ruled
    // out both.
    if (auto* card = SpawnCard(room)->As<PotionInventoryCard>())
        card->SetOption(option);
    return true;
}

bool PotionInventoryPanel::TryConsumeCard(PotionInventoryCard* card)
{
    const Ref<PotionManager> potions = PotionManager::Instance();
    if (!card || !potions || !potions->TryConsumePotion(card->Option().id))
        return false;
    RemoveCard(*card);
    return true;
}

bool PotionInventoryPanel::TrySellCard(PotionInventoryCard* card, std::optional<Vec2> worldCursorPosition)
{
    const Ref<PotionManager> potions = PotionManager::Instance();
    // Potions on offer permit a sale even when it is not the player's turn. The discard is tested
    // last because it changes what is owned.
    if (!card || !potions || !(ArePotionsOnOffer() || IsPlayersTurn()) || !potions->TryDiscardPotion(card->Option().id))
        return false;
    CompleteSale(*card, card->Option().sellPrice, worldCursorPosition);
    return true;
}

bool PotionInventoryPanel::ArePotionsOnOffer() const
{
    // Either the assigned choice UI or the registered one is enough, and each may be missing.
    const PotionChoiceUI* registered = PotionChoiceUI::Instance();
    return (choiceUI && choiceUI->IsVisible()) || (registered && registered->IsVisible());
}

} // namespace tapgrove

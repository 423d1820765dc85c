#pragma once

#include "game/progression/backpack/CardRow.h"
#include "game/progression/potions/PotionDefinition.h"

namespace tapgrove {

class HoverTooltipUI;
class PotionChoiceUI;
class PotionInventoryCard;

/// The potion bar: a card for each owned potion.
class PotionInventoryPanel : public CardRow {
public:
    static void Describe(Fields<PotionInventoryPanel>& fields);

    void OnCreate() override;

    /// Buys into `targetSlot`, or into the first empty slot when that is null or taken. False, and nothing is paid,
    /// without room or coins.
    bool TryAcceptOffer(const PotionOption& option, CardSlot* targetSlot);
    bool TryConsumeCard(PotionInventoryCard* card);
    /// While potions are on offer, or in the player's turn.
    bool TrySellCard(PotionInventoryCard* card, std::optional<Vec2> worldCursorPosition = {});
    void SetAdditionalSlots(int count) { SetExtraSlots(count); }
    HoverTooltipUI* CardTooltip() const { return cardTooltip; }

private:
    bool ArePotionsOnOffer() const;

    Ref<PotionChoiceUI> choiceUI;
    /// Shared by the cards.
    Ref<HoverTooltipUI> cardTooltip;
};

} // namespace tapgrove

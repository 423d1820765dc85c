/*
 * Keeps the slot's side of the link to its card and sorts what is dropped on it. A card of the
 * same row is moved or swapped by the row, while an offer is told to drop itself here.
 */
#include "game/progression/backpack/CardSlot.h"

#include "engine/content/Fields.h"
#include "game/progression/backpack/CardRow.h"
#include "game/progression/backpack/SlotCard.h"
#include "game/progression/offers/OfferDrag.h"

namespace tapgrove {

void CardSlot::Describe(Fields<CardSlot>& fields)
{
    fields.Add("cardAnchor", &CardSlot::cardAnchor);
}

void CardSlot::Initialize(CardRow& panel, int place)
{
    row = panel;
    index = place;
}

void CardSlot::OnDrop(const PointerEvent& event)
{
    if (!row || !event.dragged)
        return;
    // A card from another row fails this test and is then looked at only as an offer.
    if (SlotCard* card = event.dragged->Get<SlotCard>(); card && card->Panel() == row)
        row->TryMoveCardToSlot(card, this);
    else if (OfferDrag* offer = event.dragged->Get<OfferDrag>())
        offer->DropOn(*this);
}

void CardSlot::AssignCard(SlotCard* card)
{
    // The card that was here is not told; `SwapCards` gives it its new slot right afterwards.
    currentCard = card;
    if (card)
        card->NotifyDropAccepted(*this);
}

void CardSlot::Clear()
{
    if (SlotCard* card = std::exchange(currentCard, nullptr))
        card->SetSlot(nullptr);
}

} // namespace tapgrove

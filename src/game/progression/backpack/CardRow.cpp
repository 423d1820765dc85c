/*
 * Keeps a vector of slots as long as `TotalSlots` and moves, spawns and removes the cards in them.
 * A slot and its card each refer to the other, so changes go through `AssignCard` and `Clear`,
 * which reach both. Derived rows ask `FindRoom` first, then pay, then call `SpawnCard`. A sale
 * ends in `CompleteSale`, which pays out before the card goes.
 */
#include "game/progression/backpack/CardRow.h"

#include "engine/content/Fields.h"
#include "engine/scene/Scene.h"
#include "game/match/run/HumanManager.h"
#include "game/progression/backpack/CardSlot.h"
#include "game/progression/backpack/SlotCard.h"
#include "game/progression/shop/ShopManager.h"

namespace tapgrove {

void CardRow::Describe(Fields<CardRow>& fields)
{
    fields.Add("slotContainer", &CardRow::slotContainer);
    fields.Add("slotTemplate", &CardRow::slotTemplate);
    fields.Add("cardTemplate", &CardRow::cardTemplate);
    fields.Add("maxSlots", &CardRow::maxSlots).Range(1, 12);
}

void CardRow::OnEnable()
{
    // Makes up for a `SetExtraSlots` call that came while the row was inactive and could only set
    // the flag.
    if (slotsDirty)
        BuildSlots();
}

void CardRow::BuildSlots()
{
    // Returning here leaves `slotsDirty` as it was, so a pending change is tried again on the next
    // enable.
    if (!slotTemplate)
        return Log::Warning("{} is missing a slot template (slotTemplate).", Type().name);
    if (!cardTemplate)
        Log::Warning("{} is missing a card template (cardTemplate).", Type().name);

    while (std::ssize(slots) < TotalSlots()) {
        CardSlot& slot = Instantiate(*slotTemplate, {.parent = slotContainer ? slotContainer.Get() : &Owner()});
        // The size before the append is the new slot's index: with 3 slots and a total of 5, the
        // new ones get 3 and 4.
        slot.Initialize(*this, static_cast<int>(slots.size()));
        slots.emplace_back(slot);
    }
    // Slots go from the end, so those that remain keep their indexes.
    while (std::ssize(slots) > TotalSlots()) {
        slots.back()->Owner().Destroy();
        slots.pop_back();
    }
    slotsDirty = false;
}

void CardRow::SetExtraSlots(int count)
{
    count = std::max(0, count);
    // `exchange` stores the new count and returns the old one; an unchanged count builds nothing.
    if (std::exchange(extraSlots, count) == count)
        return;
    slotsDirty = true;
    if (IsActiveAndEnabled())
        BuildSlots();
}

CardSlot* CardRow::GetFirstEmptySlot() const
{
    const auto found = std::find_if(slots.begin(), slots.end(), [](const CardSlot* slot) { return !slot->HasCard(); });
    return found == slots.end() ? nullptr : found->Get();
}

CardSlot* CardRow::FindRoom(CardSlot* wanted) const
{
    // Without a template `SpawnCard` would fail, so the row reports no room and the caller stops
    // before it pays.
    if (!cardTemplate)
        return nullptr;
    return wanted && !wanted->HasCard() ? wanted : GetFirstEmptySlot();
}

bool CardRow::TryMoveCardToSlot(SlotCard* card, CardSlot* targetSlot)
{
    if (!card || !card->CurrentSlot() || !targetSlot)
        return false;
    SwapCards(card->CurrentSlot(), targetSlot);
    return true;
}

void CardRow::SwapCards(CardSlot* fromSlot, CardSlot* toSlot)
{
    if (!fromSlot || !toSlot)
        return;
    // Read before the next line overwrites it. With A in slot 0 and B in slot 2, slot 0 takes B
    // and then slot 2 takes A; if slot 2 was empty, slot 0 ends up empty.
    SlotCard* const moving = fromSlot->CurrentCard();
    fromSlot->AssignCard(toSlot->CurrentCard());
    toSlot->AssignCard(moving);
}

void CardRow::ClearAllCards()
{
    for (const CardSlot* slot : slots) {
        if (slot->HasCard())
            RemoveCard(*slot->CurrentCard());
    }
}

bool CardRow::IsPlayersTurn()
{
    const HumanManager* run = HumanManager::Instance();
    // Without a run nothing holds the player up, so this is true.
    return !run || (!run->IsInteractionLocked() && !run->IsWaveSpawning());
}

SlotCard* CardRow::SpawnCard(CardSlot* slot)
{
    if (!cardTemplate || !slot)
        return nullptr;
    SlotCard& card = Instantiate(*cardTemplate, {.parent = &slot->Anchor()});
    card.Initialize(*this, slot);
    slot->AssignCard(&card);
    return &card;
}

void CardRow::CompleteSale(SlotCard& card, int refund, std::optional<Vec2> worldPoint)
{
    if (const Ref<ShopManager> wallet = ShopManager::Instance()) {
        if (worldPoint)
            wallet->EnqueueCoinReward(*worldPoint, refund);
        else
            wallet->AddCoins(refund);
    }
    // Must come before the removal, because it announces the end of the drag with a reference to
    // the card.
    card.HandleSold();
    RemoveCard(card);
}

void CardRow::RemoveCard(SlotCard& card)
{
    if (CardSlot* slot = card.CurrentSlot())
        slot->Clear();
    card.Owner().Destroy();
}

} // namespace tapgrove

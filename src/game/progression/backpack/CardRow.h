#pragma once

#include "engine/content/Assets.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <optional>

namespace tapgrove {

class CardSlot;
class SlotCard;

/// A row of slots, each with at most one card. The player moves and swaps the cards, and sells them.
class CardRow : public Component {
public:
    static void Describe(Fields<CardRow>& fields);

    void OnCreate() override { BuildSlots(); }
    void OnEnable() override;

    int TotalSlots() const { return SaturatingAdd(maxSlots, extraSlots); }
    const std::vector<Ref<CardSlot>>& Slots() const { return slots; }
    /// Makes or destroys slots at the end until there are `TotalSlots`.
    void BuildSlots();
    CardSlot* GetFirstEmptySlot() const;

    /// Onto an occupied slot, the two cards swap.
    bool TryMoveCardToSlot(SlotCard* card, CardSlot* targetSlot);
    void SwapCards(CardSlot* fromSlot, CardSlot* toSlot);
    /// Removes the cards alone: what they stand for stays owned.
    void ClearAllCards();

protected:
    /// Whether the field is at rest, which is when cards may be sold outside the shop.
    static bool IsPlayersTurn();

    int ExtraSlots() const { return extraSlots; }
    void SetExtraSlots(int count);
    /// Where a new card would go: `wanted` if it is empty, else the first empty slot. Null when there is no room.
    CardSlot* FindRoom(CardSlot* wanted) const;
    /// Null without a template or a slot.
    SlotCard* SpawnCard(CardSlot* slot);
    /// Pays the refund, in flying coins when there is a point to start from, and removes the card.
    static void CompleteSale(SlotCard& card, int refund, std::optional<Vec2> worldPoint);
    static void RemoveCard(SlotCard& card);

private:
    /// The row's own object by default.
    Ref<SceneObject> slotContainer;
    Template<CardSlot> slotTemplate;
    Template<SlotCard> cardTemplate;
    int maxSlots = 5;

    std::vector<Ref<CardSlot>> slots;
    int extraSlots = 0;
    bool slotsDirty = false;
};

} // namespace tapgrove

#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace tapgrove {

class CardRow;
class SlotCard;

/// One place of a `CardRow`. It takes the row's own cards and the offers that are dropped on it.
class CardSlot : public Component, public DropHandler {
public:
    static void Describe(Fields<CardSlot>& fields);

    void OnDrop(const PointerEvent& event) override;

    void Initialize(CardRow& panel, int place);
    CardRow* Panel() const { return row; }
    int Index() const { return index; }
    SlotCard* CurrentCard() const { return currentCard; }
    bool HasCard() const { return currentCard; }
    /// What the card sits in.
    SceneObject& Anchor() const { return cardAnchor ? *cardAnchor : Owner(); }

    /// Null leaves the slot empty.
    void AssignCard(SlotCard* card);
    void Clear();

private:
    Ref<SceneObject> cardAnchor;

    Ref<CardRow> row;
    int index = 0;
    Ref<SlotCard> currentCard;
};

/// A slot of the backpack.
class SkillInventorySlot : public CardSlot {};

/// A slot of the potion bar.
class PotionInventorySlot : public CardSlot {};

} // namespace tapgrove

#pragma once

#include "engine/ui/PointerEvent.h"
#include "game/progression/offers/CardLift.h"

namespace tapgrove {

class CardRow;
class CardSlot;

/// Something owned, in a slot of a `CardRow`. After a drag it settles into whichever slot holds it by then.
class SlotCard : public Component, public DragHandler, public ClickHandler {
public:
    static void Describe(Fields<SlotCard>& fields);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { lift.MoveTo(event.position); }
    void OnEndDrag(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent& event) override;

    void Initialize(CardRow& panel, CardSlot* slot);
    CardRow* Panel() const { return row; }
    CardSlot* CurrentSlot() const { return currentSlot; }
    void SetSlot(CardSlot* slot);
    /// Makes `slot` the card's own, and moves it there unless it is still being carried.
    void NotifyDropAccepted(CardSlot& slot);
    /// From now on the card takes no input.
    void HandleSold();

protected:
    virtual void AnnounceDrag(bool started) = 0;
    virtual void HandleTap() = 0;

private:
    void Settle() const;

    CardLift lift;

    Ref<CardRow> row;
    Ref<CardSlot> currentSlot;
    bool beingSold = false;
};

} // namespace tapgrove

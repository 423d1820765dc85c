#pragma once

#include "engine/ui/PointerEvent.h"
#include "game/progression/offers/CardLift.h"
#include "game/progression/offers/OfferCard.h"

namespace tapgrove {

/// Lets the offer card beside it be dragged onto a slot. However the drag ends, the card returns to its row.
class OfferDrag : public Component, public DragHandler {
public:
    static void Describe(Fields<OfferDrag>& fields);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { lift.MoveTo(event.position); }
    void OnEndDrag(const PointerEvent&) override { ResetToOrigin(); }

    bool HasOption() const;
    /// Takes the offer on the terms of its panel, as a tap would.
    void DropOn(CardSlot& slot);
    /// An accepted card hides, back in its row.
    void FinishDrag(bool accepted);
    void ResetToOrigin();

protected:
    explicit OfferDrag(const char* placeholderName) : placeholderName(placeholderName) {}

    /// Empty without an offer.
    template <class Kind>
    Offer<Kind> OptionOf() const
    {
        const auto* widget = Owner().Get<OfferWidget<Kind>>();
        return widget && widget->HasOption() ? widget->Option() : Offer<Kind>();
    }

private:
    /// Keeps the neighbours from closing the gap.
    void LeavePlaceholder();

    const char* placeholderName;
    CardLift lift;
    Ref<SceneObject> placeholder;
};

} // namespace tapgrove

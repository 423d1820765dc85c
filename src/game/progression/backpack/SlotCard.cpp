/*
 * Lets a card be carried by the pointer and puts it into `currentSlot` when the drag ends. A drop
 * during the drag only changes that field, so a card that no slot accepted returns to its old
 * place. Once `beingSold` is set, new drags, drag ends and taps are ignored.
 */
#include "game/progression/backpack/SlotCard.h"

#include "engine/content/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "game/progression/backpack/CardRow.h"
#include "game/progression/backpack/CardSlot.h"

namespace tapgrove {
namespace {

constexpr float SoldAlpha = 0.85f;

} // namespace

void SlotCard::Describe(Fields<SlotCard>& fields)
{
    fields.Include(&SlotCard::lift);
}

void SlotCard::Initialize(CardRow& panel, CardSlot* slot)
{
    row = panel;
    currentSlot = slot;
}

void SlotCard::SetSlot(CardSlot* slot)
{
    currentSlot = slot;
}

void SlotCard::NotifyDropAccepted(CardSlot& slot)
{
    currentSlot = slot;
    // In a swap the other card is not lifted and moves at once; the carried one waits for
    // `OnEndDrag`.
    if (!lift.IsLifted())
        Settle();
}

void SlotCard::OnBeginDrag(const PointerEvent& event)
{
    if (!beingSold && lift.Lift(Owner(), event.position, 1))
        AnnounceDrag(true);
}

void SlotCard::OnEndDrag(const PointerEvent&)
{
    if (beingSold)
        return;
    AnnounceDrag(false);
    lift.PutBack();
    // Last, so that the slot's parent and position are the ones that stand.
    Settle();
}

void SlotCard::OnPointerClick(const PointerEvent&)
{
    if (!beingSold)
        HandleTap();
}

void SlotCard::HandleSold()
{
    if (std::exchange(beingSold, true))
        return;
    // Stands in for the announcement that `OnEndDrag` leaves out once the card is being sold.
    AnnounceDrag(false);
    CanvasGroup& group = Owner().GetOrAdd<CanvasGroup>();
    group.SetAlpha(SoldAlpha);
    group.SetTakesInput(false);
}

void SlotCard::Settle() const
{
    if (!currentSlot)
        return;
    Owner().SetParent(&currentSlot->Anchor());
    Owner().SetAnchoredPosition({0, 0});
}

} // namespace tapgrove

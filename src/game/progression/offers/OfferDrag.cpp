/*
 * Carries an offer card with the pointer while a placeholder holds its spot in the row.
 * OnBeginDrag creates the placeholder and lifts the card, and ResetToOrigin puts the card back
 * before removing the placeholder. DropOn tries to take the offer first and returns the card
 * whatever the answer.
 */
#include "game/progression/offers/OfferDrag.h"

#include "engine/content/Fields.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace tapgrove {
namespace {

constexpr float CarriedAlpha = 0.9f;

} // namespace

void OfferDrag::Describe(Fields<OfferDrag>& fields)
{
    fields.Include(&OfferDrag::lift);
}

bool OfferDrag::HasOption() const
{
    const OfferCard* card = Owner().Get<OfferCard>();
    return card && card->HasOption();
}

void OfferDrag::OnBeginDrag(const PointerEvent& event)
{
    if (!HasOption() || lift.IsLifted())
        return;
    // Must precede the lift: the placeholder copies its parent and sibling index from a card still
    // in its row.
    LeavePlaceholder();
    if (!lift.Lift(Owner(), event.position, CarriedAlpha))
        ResetToOrigin();
}

void OfferDrag::DropOn(CardSlot& slot)
{
    FinishDrag(HasOption() && Owner().Get<OfferCard>()->TryTake(&slot));
}

void OfferDrag::FinishDrag(bool accepted)
{
    ResetToOrigin();
    // A successful TryTake has already hidden the card, so HasOption is false and Hide does not
    // run twice.
    if (accepted && HasOption())
        Owner().Get<OfferCard>()->Hide();
}

void OfferDrag::ResetToOrigin()
{
    lift.PutBack();
    if (SceneObject* gap = std::exchange(placeholder, nullptr)) {
        gap->SetActive(false);
        gap->Destroy();
    }
}

void OfferDrag::LeavePlaceholder()
{
    SceneObject* row = Owner().Parent();
    if (!row)
        return;
    placeholder = SceneObject::Create(placeholderName, row);
    placeholder->SetSiblingIndex(Owner().SiblingIndex() + 1);
    placeholder->SetSize(Owner().Size());
    if (!row->Get<LayoutGroup>())
        return;

    const LayoutElement* wishes = Owner().Get<LayoutElement>();
    LayoutElement& element = placeholder->Add<LayoutElement>();
    element.SetPreferred(wishes ? wishes->Preferred() : Owner().Size());
    element.SetFlexible(wishes ? wishes->Flexible() : Vec2(0));
}

} // namespace tapgrove

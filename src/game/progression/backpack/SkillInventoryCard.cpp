/*
 * Hands a skill to the card's widget to draw and, on a tap, to the focus display to show.
 * `hasOption` keeps a card that was never given a skill from showing a default one.
 */
#include "game/progression/backpack/SkillInventoryCard.h"

#include "engine/content/Fields.h"
#include "game/presentation/tooltips/InventoryCardFocusDisplay.h"
#include "game/progression/offers/SkillChoiceOptionWidget.h"

namespace tapgrove {

void SkillInventoryCard::Describe(Fields<SkillInventoryCard>& fields)
{
    fields.Include<SlotCard>();
    fields.Add("widget", &SkillInventoryCard::widget);
}

void SkillInventoryCard::SetOption(const SkillOption& value)
{
    option = value;
    hasOption = true;
    if (!widget)
        widget = Owner().Get<SkillChoiceOptionWidget>();
    if (!widget)
        return;
    widget->Setup(option, {}, false);
    // The widget is only a picture here; taps reach the skill through `HandleTap`.
    widget->SetButtonEnabled(false);
}

void SkillInventoryCard::RefreshVisuals() const
{
    if (widget)
        widget->RefreshVisuals();
}

void SkillInventoryCard::HandleTap()
{
    if (const Ref<InventoryCardFocusDisplay> focus = InventoryCardFocusDisplay::Instance(); focus && hasOption)
        focus->ShowSkillCard(option);
}

} // namespace tapgrove

/*
 * Shows one of two preview cards, for a skill or a potion, and hides both on a click if so
 * configured. Each Show method fills its widget first and then hands it to Focus, which alone
 * decides what is visible; hiding is a Focus on null.
 */
#include "game/presentation/tooltips/InventoryCardFocusDisplay.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/progression/offers/PotionOfferWidget.h"
#include "game/progression/offers/SkillChoiceOptionWidget.h"

namespace tapgrove {

void InventoryCardFocusDisplay::Describe(Fields<InventoryCardFocusDisplay>& fields)
{
    fields.Add("canvasGroup", &InventoryCardFocusDisplay::canvasGroup);
    fields.Add("previewRoot", &InventoryCardFocusDisplay::previewRoot);
    fields.Add("skillPreviewWidget", &InventoryCardFocusDisplay::skillPreviewWidget);
    fields.Add("potionPreviewWidget", &InventoryCardFocusDisplay::potionPreviewWidget);
    fields.Add("previewAnchoredPosition", &InventoryCardFocusDisplay::previewAnchoredPosition);
    fields.Add("hideOnPointerClick", &InventoryCardFocusDisplay::hideOnPointerClick);
}

void InventoryCardFocusDisplay::OnCreate()
{
    // Only the object that gets the claim as the scene's instance hides itself here.
    if (ClaimInstance())
        Hide();
}

void InventoryCardFocusDisplay::OnPointerClick(const PointerEvent&)
{
    if (hideOnPointerClick)
        Hide();
}

void InventoryCardFocusDisplay::ShowSkillCard(const SkillOption& option)
{
    // Without its widget the request is dropped, and whatever is on display stays.
    if (!skillPreviewWidget)
        return;
    skillPreviewWidget->Setup(option, {}, true);
    Focus(skillPreviewWidget);
}

void InventoryCardFocusDisplay::ShowPotionCard(const PotionOption& option)
{
    if (!potionPreviewWidget)
        return;
    potionPreviewWidget->ConfigureHoverReveal(false);
    potionPreviewWidget->ConfigureHoverRegion(nullptr);
    potionPreviewWidget->Setup(option, {});
    Focus(potionPreviewWidget);
}

void InventoryCardFocusDisplay::Focus(OfferCard* card)
{
    visible = card != nullptr;
    // Both cards are visited each time, so showing one puts the other away, and null matches
    // neither.
    for (OfferCard* each : std::array<OfferCard*, 2>{skillPreviewWidget.Get(), potionPreviewWidget.Get()}) {
        if (!each)
            continue;
        // The preview is for reading, so the card's own button is switched off.
        each->SetButtonEnabled(false);
        each->Owner().SetActive(each == card);
    }

    // The cards are already switched by now, so a display without a group still works, but is not
    // moved to the preview position.
    if (!canvasGroup)
        return;
    if (previewRoot && visible)
        previewRoot->SetAnchoredPosition(previewAnchoredPosition);
    canvasGroup->SetAlpha(visible ? 1 : 0);
    canvasGroup->SetTakesInput(visible);
    // The whole group goes inactive when nothing is shown, and takes no input then.
    canvasGroup->Owner().SetActive(visible);
}

} // namespace tapgrove

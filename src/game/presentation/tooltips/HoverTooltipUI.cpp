/*
 * Fills a text box, places it within the screen and shows or hides it through the alpha of its
 * group. The canvas is prepared on creation and again when the sorting is changed, so that the box
 * draws in its own order. Hiding leaves the object active.
 */
#include "game/presentation/tooltips/HoverTooltipUI.h"

#include "engine/content/Fields.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"

namespace tapgrove {

void HoverTooltipUI::Describe(Fields<HoverTooltipUI>& fields)
{
    fields.Add("canvasGroup", &HoverTooltipUI::canvasGroup);
    fields.Add("infoText", &HoverTooltipUI::infoText);
    fields.Add("screenOffset", &HoverTooltipUI::screenOffset);
    fields.Add("followCursor", &HoverTooltipUI::followCursor);
    fields.Add("tooltipCanvas", &HoverTooltipUI::tooltipCanvas);
    fields.Add("forceOverrideSorting", &HoverTooltipUI::forceOverrideSorting);
    fields.Add("sortingOrder", &HoverTooltipUI::sortingOrder);
}

void HoverTooltipUI::OnCreate()
{
    PrepareCanvas();
    Hide();
}

void HoverTooltipUI::Show(std::string_view content, Vec2 screenPosition)
{
    if (!infoText)
        return;
    infoText->SetText(content);
    // The layout must fit the new text before MoveTo, which reads the size of the box to keep it
    // on the screen.
    UiLayout::RebuildNow(Owner());
    if (followCursor)
        MoveTo(screenPosition + screenOffset);
    if (canvasGroup) {
        canvasGroup->SetAlpha(1);
        canvasGroup->SetTakesInput(false);
    }
}

void HoverTooltipUI::Hide() const
{
    if (canvasGroup)
        canvasGroup->SetAlpha(0);
    // Clearing the text also empties a box that has no group to fade.
    if (infoText)
        infoText->SetText({});
}

void HoverTooltipUI::OverrideSorting(int order, bool forceOverride)
{
    sortingOrder = order;
    forceOverrideSorting = forceOverride;
    PrepareCanvas();
}

void HoverTooltipUI::PrepareCanvas()
{
    if (!tooltipCanvas)
        tooltipCanvas = Owner().GetOrAdd<Canvas>();
    // This may be another canvas than the authored tooltipCanvas, and it is the one on the box
    // itself that must let touches through.
    if (Canvas* own = Owner().Get<Canvas>())
        own->SetTakesHits(false);
    if (forceOverrideSorting)
        tooltipCanvas->SetOverrideSorting(true);
    // Without forcing, the canvas keeps its own override setting, and the order is applied only if
    // that is on.
    if (tooltipCanvas->OverridesSorting())
        tooltipCanvas->SetSortingOrder(sortingOrder);
}

void HoverTooltipUI::MoveTo(Vec2 screenPoint) const
{
    SceneObject& box = Owner();
    // Placed directly under the root canvas. The second test keeps a box that is itself the root
    // from becoming its own parent.
    if (SceneObject* root = tooltipCanvas ? &tooltipCanvas->Root().Owner() : nullptr; root && root != &box) {
        box.SetParent(root);
        box.ResetLocalPose();
    }

    // A root canvas is as large as the screen. For a box that is larger still, the left and the bottom edge win.
    const Vec2 below = box.Position() - box.WorldRect().min;
    // The limits allow for where the position lies within the box. If it is 50 from the left edge
    // of a box 200 wide, on a screen 1080 wide, x stays between 50 and 930, so a pointer at 1000
    // gives 930.
    const Vec2 highest = Screen::Size() - (box.WorldRect().max - box.Position());
    box.SetPosition(
        {std::max(below.x, std::min(screenPoint.x, highest.x)), std::max(below.y, std::min(screenPoint.y, highest.y))});
}

} // namespace tapgrove

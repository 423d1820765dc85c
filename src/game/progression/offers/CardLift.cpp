/*
 * Moves a scene object to an outer canvas for the length of a drag and restores it afterwards.
 * Lift records the card's place before changing anything, MoveTo follows the pointer at a fixed
 * offset, and PutBack undoes the lift. The held card also marks a lift in progress, so a second
 * Lift fails until PutBack has run.
 */
#include "game/progression/offers/CardLift.h"

#include "engine/content/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace tapgrove {

void CardLift::Describe(Fields<CardLift>& fields)
{
    fields.Add("rootCanvas", &CardLift::rootCanvas);
    fields.Add("canvasGroup", &CardLift::canvasGroup);
    fields.Add("dragSortingBoost", &CardLift::dragSortingBoost);
}

bool CardLift::Lift(SceneObject& object, Vec2 pointer, float alpha)
{
    // The search starts at the parent, because the card itself keeps the Canvas that an earlier
    // lift gave it.
    Canvas* nearest = object.Parent() ? object.Parent()->GetInParents<Canvas>() : nullptr;
    if (!nearest || card)
        return false;
    Canvas& root = rootCanvas ? *rootCanvas : nearest->Root();

    card = object;
    originalParent = object.Parent();
    originalSiblingIndex = object.SiblingIndex();
    originalAnchoring = object.GetAnchoring();
    originalAnchoredPosition = object.AnchoredPosition();
    originalLocalScale = object.LocalScale();
    dragOffset = object.Position() - pointer;

    object.SetParent(&root.Owner(), Keep::World);
    object.MoveToFront();

    // The slots may be on a canvas in front of the card's own.
    Canvas& layer = object.GetOrAdd<Canvas>();
    layer.SetOverrideSorting(true);
    // With a root order of 10 and a boost of 500, the card sorts at 510.
    layer.SetSortingOrder(SaturatingAdd(root.SortingOrder(), dragSortingBoost));

    if (!canvasGroup)
        canvasGroup = object.GetOrAdd<CanvasGroup>();
    canvasGroup->SetAlpha(alpha);
    canvasGroup->SetBlocksRaycasts(false);
    return true;
}

void CardLift::MoveTo(Vec2 pointer) const
{
    if (card)
        card->SetPosition(pointer + dragOffset);
}

void CardLift::PutBack()
{
    // Emptying the reference first makes a repeated call do nothing.
    SceneObject* object = std::exchange(card, nullptr);
    if (!object)
        return;
    if (originalParent) {
        object->SetParent(originalParent);
        object->SetSiblingIndex(originalSiblingIndex);
    }
    object->SetAnchoring(originalAnchoring);
    object->SetAnchoredPosition(originalAnchoredPosition);
    object->SetLocalScale(originalLocalScale);
    object->Get<Canvas>()->SetOverrideSorting(false);
    canvasGroup->SetAlpha(1);
    canvasGroup->SetBlocksRaycasts(true);
}

} // namespace tapgrove

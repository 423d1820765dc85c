#pragma once

#include "engine/scene/SceneObject.h"

namespace tapgrove {

class Canvas;
class CanvasGroup;

/// Carries a card with the pointer, above every other canvas, and sets it down again as it was. It is a member of the
/// component that takes the drag.
class CardLift {
public:
    static void Describe(Fields<CardLift>& fields);

    bool IsLifted() const { return card; }
    /// The card lets the pointer through, so that what is under it can take the drop. False outside a canvas.
    bool Lift(SceneObject& object, Vec2 pointer, float alpha);
    void MoveTo(Vec2 pointer) const;
    /// Back where it was lifted from.
    void PutBack();

private:
    /// The outermost canvas above the card by default.
    Ref<Canvas> rootCanvas;
    Ref<CanvasGroup> canvasGroup;
    int dragSortingBoost = 500;

    Ref<SceneObject> card;
    Ref<SceneObject> originalParent;
    int originalSiblingIndex = 0;
    Anchoring originalAnchoring;
    Vec2 originalAnchoredPosition{0};
    Vec2 originalLocalScale{1};
    Vec2 dragOffset{0};
};

} // namespace tapgrove

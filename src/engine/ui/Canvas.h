#pragma once

#include "engine/scene/SceneObject.h"

namespace tapgrove {

/// The top of a tree of interface objects, drawn over the world. A root canvas keeps its object as large as the
/// screen, from its creation step on. A canvas inside another matters when it overrides the sorting or takes no hits.
class Canvas : public Component {
public:
    static constexpr int ExecutionOrder = -10000;
    static void Describe(Fields<Canvas>& fields);

    void OnCreate() override { FitToScreen(); }
    void OnEnable() override;
    void OnUpdate() override { FitToScreen(); }
    void OnDisable() override;

    /// Higher orders draw in front and are hit first. Among equals, the canvas created later is in front.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }
    /// An inner canvas is sorted by its own order instead of its place in the tree.
    bool OverridesSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool value) { overrideSorting = value; }
    /// When false, the pointer passes through all that this canvas draws.
    bool TakesHits() const { return takesHits; }
    void SetTakesHits(bool value) { takesHits = value; }

    /// The outermost canvas at or above this one.
    Canvas& Root();
    bool IsRoot() const { return !Outer(); }
    /// The nearest canvas above this one.
    Canvas* Outer() const;
    /// Screen pixels to one unit of the root canvas; 1 without a `CanvasScaler`.
    float ScaleFactor();

    /// Gives a root canvas its size and scale now instead of at the next frame's start.
    void FitToScreen();

private:
    int sortingOrder = 0;
    bool overrideSorting = false;
    bool takesHits = true;
};

} // namespace tapgrove

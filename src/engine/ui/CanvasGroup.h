#pragma once

#include "engine/core/Math.h"
#include "engine/render/Recording.h"
#include "engine/scene/Component.h"

namespace tapgrove {

/// Fades or disables its object and all below it. Groups inside groups combine.
class CanvasGroup : public Component {
public:
    static void Describe(Fields<CanvasGroup>& fields);

    /// The product of the alphas of the groups at and above an object.
    static float AlphaAt(const SceneObject& object);
    static bool IsInteractableAt(const SceneObject& object);
    static bool BlocksRaycastsAt(const SceneObject& object);

    /// At 0 nothing is drawn, but the pointer is still caught.
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }
    /// When false, buttons and other controls are disabled.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// When false, the pointer passes through.
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

    /// Sets both `interactable` and `blocksRaycasts`.
    void SetTakesInput(bool value) { interactable = blocksRaycasts = value; }

    /// A promise that all in the group keeps its look, and moves only with the group. It is then drawn from a
    /// recording, with no walk of its tree. Take the promise back, if only for a moment, to show a change.
    void SetStill(bool value);
    /// Null unless it is still.
    Recording* StillRecording() { return still ? &recording : nullptr; }

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool still = false;
    Recording recording;
};

} // namespace tapgrove

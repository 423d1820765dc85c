#pragma once

#include "engine/content/FieldList.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace tapgrove {

class CanvasGroup;
class Graphic;

/// A panel that slides down into view while a backdrop darkens behind it. It is a member of the component that
/// shows the panel, which takes over its authored fields with `fields.Include(&Shop::presentation)` and calls `Prepare`
/// when it is created. Without a `TweenService` the slides end at once.
class SlidingPanel {
public:
    static void Describe(Fields<SlidingPanel>& fields);

    /// Takes the panel's position as its shown one, puts the backdrop behind its siblings, and hides both. Only the
    /// first call counts. `panelRoot` may be null.
    void Prepare(const Component& owner, SceneObject* panelRoot);

    /// Jumps to a state. A hidden panel is moved away and unseen, but stays active.
    void ApplyAtOnce(bool shown);
    void SlideIn(Action onShown = {});
    void SlideOut(Action onHidden = {});
    /// Stops a slide where it is; its callback never runs.
    void Cancel();
    bool IsAnimating() const { return bool(activePresentationSequence); }

    Graphic* BackdropGraphic() const { return backdropGraphic; }

private:
    void Slide(bool in, Action onDone);
    void ShowBackdropGroup(bool shown) const;
    void SetPanelSeen(bool seen) const;
    Vec2 HiddenPosition() const;

    Ref<CanvasGroup> backdropCanvasGroup;
    Ref<Graphic> backdropGraphic;
    float backdropTargetAlpha = 0.6f;
    float backdropFadeDuration = 0.35f;
    Ease backdropFadeEaseIn = Ease::OutQuad;
    Ease backdropFadeEaseOut = Ease::InQuad;
    float panelSlideDuration = 0.45f;
    Ease panelSlideInEase = Ease::OutCubic;
    Ease panelSlideOutEase = Ease::InCubic;
    float panelSlideOffset = 640;
    bool includePanelHeightInSlideDistance = false;

    Ref<const Component> host;
    Ref<SceneObject> panel;
    Vec2 panelShownAnchoredPosition{0};
    Sequence activePresentationSequence;
};

} // namespace tapgrove

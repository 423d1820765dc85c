/*
 * Moves a panel between its shown place and a hidden one higher up while a backdrop fades with it.
 * Prepare has to come first, since it stores the host that slides are bound to and the position
 * both ends are reckoned from. SlideIn and SlideOut meet in Slide, which cancels the running
 * slide, builds a new sequence and ends in ApplyAtOnce, so an animated change and a jump leave the
 * same state.
 */
#include "game/presentation/panels/SlidingPanel.h"

#include "engine/content/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "game/presentation/tweening/TweenService.h"

namespace tapgrove {
namespace {

/// Of the panel and all that shows below it, in its parent's space.
float FullHeight(SceneObject& panel)
{
    const Affine toParent = panel.Parent() ? panel.Parent()->Matrix().Inverse() : Affine();
    const auto boundsOf = [&](const SceneObject& o) { return (toParent * o.Matrix()).Bounds(o.LocalRect()); };
    Rect bounds = boundsOf(panel);
    panel.ForEachInTree([&](const SceneObject& object) {
        // Children may stick out of the panel's own rectangle, so their bounds are joined in.
        // Inactive ones add nothing.
        if (object.IsActive())
            bounds = bounds.Joined(boundsOf(object));
    });
    return bounds.Size().y;
}

} // namespace

void SlidingPanel::Describe(Fields<SlidingPanel>& fields)
{
    fields.Add("backdropCanvasGroup", &SlidingPanel::backdropCanvasGroup);
    fields.Add("backdropGraphic", &SlidingPanel::backdropGraphic);
    fields.Add("backdropTargetAlpha", &SlidingPanel::backdropTargetAlpha).Range(0, 1);
    fields.Add("backdropFadeDuration", &SlidingPanel::backdropFadeDuration).Min(0);
    fields.Add("backdropFadeEaseIn", &SlidingPanel::backdropFadeEaseIn);
    fields.Add("backdropFadeEaseOut", &SlidingPanel::backdropFadeEaseOut);
    fields.Add("panelSlideDuration", &SlidingPanel::panelSlideDuration).Min(0);
    fields.Add("panelSlideInEase", &SlidingPanel::panelSlideInEase);
    fields.Add("panelSlideOutEase", &SlidingPanel::panelSlideOutEase);
    fields.Add("panelSlideOffset", &SlidingPanel::panelSlideOffset).Min(0);
    fields.Add("includePanelHeightInSlideDistance", &SlidingPanel::includePanelHeightInSlideDistance);
}

void SlidingPanel::Prepare(const Component& owner, SceneObject* panelRoot)
{
    // The host doubles as the mark of being prepared. A second pass could take a panel that is
    // already moved away as standing in its shown place.
    if (host)
        return;
    host = owner;
    panel = panelRoot;
    if (panel)
        panelShownAnchoredPosition = panel->AnchoredPosition();
    if (backdropCanvasGroup) {
        backdropCanvasGroup->Owner().MoveToBack();
        if (!backdropGraphic)
            backdropGraphic = backdropCanvasGroup->Owner().Get<Graphic>();
    } else if (backdropGraphic) {
        backdropGraphic->Owner().MoveToBack();
    }
    // Comes after the shown position is stored, because the hidden one is derived from it.
    ApplyAtOnce(false);
}

void SlidingPanel::ApplyAtOnce(bool shown)
{
    // With a target alpha of 0 the group stays inactive even when shown, so an invisible backdrop
    // does not swallow taps.
    ShowBackdropGroup(shown && backdropTargetAlpha > 0);
    if (backdropGraphic)
        backdropGraphic->SetAlpha(shown ? backdropTargetAlpha : 0);
    if (!panel)
        return;
    if (shown)
        panel->SetActive(true);
    panel->SetAnchoredPosition(shown ? panelShownAnchoredPosition : HiddenPosition());
    SetPanelSeen(shown);
}

void SlidingPanel::SlideIn(Action onShown)
{
    if (panel)
        panel->SetActive(true);
    // Starts from the hidden state even if a slide out was halfway. The panel is activated
    // separately above, as this call does not do it.
    ApplyAtOnce(false);
    Slide(true, std::move(onShown));
}

void SlidingPanel::SlideOut(Action onHidden)
{
    // Leaves from wherever the panel is now, so an unfinished slide in turns back without a jump.
    Slide(false, std::move(onHidden));
}

void SlidingPanel::Slide(bool in, Action onDone)
{
    Cancel();
    // The end state is applied before the callback, which may therefore start another slide
    // without having it overwritten.
    const auto finish = [this, in, onDone = std::move(onDone)] {
        ApplyAtOnce(in);
        onDone();
    };
    // In this case the callback runs before SlideIn or SlideOut returns.
    if (!TweenService::Instance())
        return finish();

    // Needed on the way out too: the group must stay active for the fade to be seen, and finish
    // switches it off.
    ShowBackdropGroup(true);
    const Sequence slide = TweenService::CreateSequence().SetTarget(*host).OnComplete({host, finish});
    if (backdropGraphic) {
        slide.Join(Tweens::Fade(*backdropGraphic, in ? backdropTargetAlpha : 0, backdropFadeDuration)
                       .SetEase(in ? backdropFadeEaseIn : backdropFadeEaseOut));
    }
    if (panel) {
        if (in)
            SetPanelSeen(true);
        // Joined to the fade, so both start together and the longer one sets the length: with 0.35
        // and 0.45 seconds the callback comes after 0.45.
        slide.Join(TweenService::MoveRectAnchoredPosition(panel, in ? panelShownAnchoredPosition : HiddenPosition(),
                                                          panelSlideDuration,
                                                          in ? panelSlideInEase : panelSlideOutEase));
    }
    activePresentationSequence = slide;
}

void SlidingPanel::Cancel()
{
    activePresentationSequence.Kill();
    if (backdropGraphic)
        Tweens::KillTarget(*backdropGraphic);
    if (backdropCanvasGroup)
        Tweens::KillTarget(*backdropCanvasGroup);
}

void SlidingPanel::ShowBackdropGroup(bool shown) const
{
    if (!backdropCanvasGroup)
        return;
    // The group stays opaque, which leaves the darkness to the graphic's alpha alone.
    backdropCanvasGroup->SetAlpha(1);
    backdropCanvasGroup->SetInteractable(false);
    backdropCanvasGroup->SetBlocksRaycasts(shown);
    backdropCanvasGroup->Owner().SetActive(shown);
}

/// Moving the panel away is not enough, since a tall window reaches up to where it waits.
void SlidingPanel::SetPanelSeen(bool seen) const
{
    CanvasGroup& group = panel->GetOrAdd<CanvasGroup>();
    group.SetAlpha(seen ? 1 : 0);
    group.SetBlocksRaycasts(seen);
}

Vec2 SlidingPanel::HiddenPosition() const
{
    // An offset of 640 and a full height of 900 put the panel 1540 above its shown place, or 640
    // when the height is not included.
    const float distance = panelSlideOffset + (includePanelHeightInSlideDistance ? FullHeight(*panel) : 0);
    return panelShownAnchoredPosition + Vec2{0, distance};
}

} // namespace tapgrove

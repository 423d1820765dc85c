/*
 * Asks the tween service to enlarge the target when the pointer enters, and to bring it back to
 * its base scale on exit and on enabling.
 */
#include "game/presentation/tooltips/HoverScaleEffect.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "game/presentation/tweening/TweenService.h"

namespace tapgrove {

void HoverScaleEffect::Describe(Fields<HoverScaleEffect>& fields)
{
    fields.Add("hoverScaleMultiplier", &HoverScaleEffect::hoverScaleMultiplier).Min(1);
    fields.Add("hoverDuration", &HoverScaleEffect::hoverDuration).Min(0);
    fields.Add("hoverEase", &HoverScaleEffect::hoverEase);
    fields.Add("scaleTarget", &HoverScaleEffect::scaleTarget);
}

void HoverScaleEffect::OnCreate()
{
    if (!scaleTarget)
        scaleTarget = Owner();
    // Read once, so it must be the resting scale. A scale set elsewhere later is not picked up.
    baseScale = scaleTarget->LocalScale();
}

void HoverScaleEffect::OnPointerEnter(const PointerEvent&)
{
    if (TweenService::Instance())
        TweenService::PlayUiHoverScale(scaleTarget, baseScale, hoverScaleMultiplier, hoverDuration, hoverEase);
}

void HoverScaleEffect::Rest() const
{
    // Enabling comes here too, so an element disabled while enlarged does not return enlarged.
    if (TweenService::Instance())
        TweenService::StopUiHoverScale(scaleTarget, baseScale);
}

} // namespace tapgrove

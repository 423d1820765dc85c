/*
 * Turns the screen's size into a canvas scale, and refits the canvas on the same object when the
 * match changes.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/content/Fields.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace tapgrove {

void CanvasScaler::Describe(Fields<CanvasScaler>& fields)
{
    fields.Add("referenceSize", &CanvasScaler::referenceSize);
    fields.Add("match", &CanvasScaler::match).Range(0, 1);
}

void CanvasScaler::SetMatch(std::optional<float> widthOrHeight)
{
    match = widthOrHeight;
    Refit();
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const
{
    // A 3840 by 1080 screen against 1920 by 1080 gives ratios 2 and 1: an empty match takes 1, and
    // a match of 0.5 about 1.41.
    const Vec2 ratio = screenSize / referenceSize;
    if (!match)
        return std::min(ratio.x, ratio.y);
    // Blended by factors, so that twice the width and half the height cancel out.
    return std::pow(ratio.x, 1 - Clamp01(*match)) * std::pow(ratio.y, Clamp01(*match));
}

void CanvasScaler::Refit() const
{
    Canvas* canvas = Owner().Get<Canvas>();
    // An inactive object can wait, as `Canvas::OnEnable` fits it anyway.
    if (canvas && Owner().IsActive())
        canvas->FitToScreen();
}

} // namespace tapgrove

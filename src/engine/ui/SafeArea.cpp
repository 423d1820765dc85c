/*
 * Anchors the object to the safe area as shares of the screen: on a width of 1000, safe from 50 to
 * 950, the anchors are 0.05 and 0.95.
 */
#include "engine/ui/SafeArea.h"

#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"

namespace tapgrove {

void SafeArea::Apply() const
{
    const Vec2 screen = Screen::Size();
    if (screen.x <= 0 || screen.y <= 0)
        return;
    const Rect safe = Screen::SafeArea();
    Owner().SetAnchoring({.anchorMin = safe.min / screen, .anchorMax = safe.max / screen});
}

} // namespace tapgrove

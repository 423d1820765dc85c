/*
 * Adds a parent canvas, offsets by profession and hiding to the screen anchor. `visible` and the
 * off-screen test meet in `UpdateAlpha`, which needs a canvas group; without one, only
 * `SetVisible` hides, by deactivating the object.
 */
#include "game/units/overlays/OverlayBinder.h"

#include "engine/content/Fields.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"

namespace tapgrove {

void OverlayBinder::Describe(Fields<OverlayBinder>& fields)
{
    using Self = OverlayBinder;
    fields.Include<ScreenAnchor>();
    fields.Add("worldCanvasRoot", &Self::worldCanvasRoot);
    fields.Add("fallbackCanvasName", &Self::fallbackCanvasName);
    fields.Add("canvasGroup", &Self::canvasGroup);
    fields.Add("lumberjackWorldOffset", &Self::lumberjackWorldOffset);
    fields.Add("minerWorldOffset", &Self::minerWorldOffset);
    fields.Add("berryPickerWorldOffset", &Self::berryPickerWorldOffset);
    fields.Add("hideWhenOffScreen", &Self::hideWhenOffScreen);
}

void OverlayBinder::OnCreate()
{
    // Saved before an `Apply` method overwrites `worldOffset`, so the authored value can be chosen
    // again later.
    defaultWorldOffset = worldOffset;
    if (!worldCanvasRoot)
        worldCanvasRoot = Scene::FindObject(fallbackCanvasName);
    if (worldCanvasRoot && worldCanvasRoot != Owner().Parent())
        Owner().SetParent(worldCanvasRoot);
}

void OverlayBinder::OnLateUpdate()
{
    // A hidden overlay skips its work, but once the target is gone the base must still run to
    // destroy it.
    if (!visible && FollowTarget())
        return;
    // The object moves first, because the off-screen test reads its new position.
    ScreenAnchor::OnLateUpdate();
    UpdateAlpha();
}

void OverlayBinder::ApplyHumanWorldOffset(HumanProfession profession)
{
    // The order must match the values of `HumanProfession`.
    const Vec2 offsets[] = {defaultWorldOffset, lumberjackWorldOffset, minerWorldOffset, berryPickerWorldOffset};
    worldOffset = offsets[static_cast<int>(profession)];
}

void OverlayBinder::SetVisible(bool value)
{
    visible = value;
    if (canvasGroup)
        canvasGroup->SetTakesInput(value);
    else
        Owner().SetActive(value);
    UpdateAlpha();
}

void OverlayBinder::SetStill(bool value) const
{
    if (canvasGroup)
        canvasGroup->SetStill(value);
}

void OverlayBinder::UpdateAlpha() const
{
    if (!canvasGroup)
        return;
    // Tests the object's position, not its extent: at x = -5 it is hidden even if part of it would
    // reach the screen.
    const bool offScreen = hideWhenOffScreen && !Rect{Vec2(0), Screen::Size()}.Contains(Owner().Position());
    canvasGroup->SetAlpha(visible && !offScreen ? 1 : 0);
}

} // namespace tapgrove

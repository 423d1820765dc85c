/*
 * Projects a followed object's world position plus an offset to the screen and puts its own object
 * there, again on each late update.
 */
#include "game/units/overlays/ScreenAnchor.h"

#include "engine/content/Fields.h"
#include "engine/render/Camera.h"

namespace tapgrove {

void ScreenAnchor::Describe(Fields<ScreenAnchor>& fields)
{
    fields.Add("worldOffset", &ScreenAnchor::worldOffset);
}

void ScreenAnchor::Follow(SceneObject* target, Camera* camera)
{
    followTarget = target;
    worldCamera = camera;
    MoveOverTarget();
}

void ScreenAnchor::OnLateUpdate()
{
    if (followTarget)
        MoveOverTarget();
    else
        Owner().Destroy();
}

void ScreenAnchor::MoveOverTarget()
{
    // Tried on each move while no camera is held, so a main camera that appears later is still
    // picked up.
    if (!worldCamera)
        worldCamera = Camera::Main();
    if (worldCamera && followTarget)
        Owner().SetPosition(worldCamera->WorldToScreen(followTarget->Position() + Offset()));
}

} // namespace tapgrove

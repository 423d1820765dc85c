#include "game/presentation/effects/WeaponHitCameraShake.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"

namespace tapgrove {

void WeaponHitCameraShake::Describe(Fields<WeaponHitCameraShake>& fields)
{
    fields.Add("cameraShake", &WeaponHitCameraShake::cameraShake);
}

void WeaponHitCameraShake::TriggerShake()
{
    WeaponHitCameraShake* shaker = Instance();
    if (!shaker || !shaker->cameraShake.enabled)
        return;
    shaker->cameraShake.StopShake();
    shaker->cameraShake.FetchCameras();
    shaker->cameraShake.StartShake();
    shaker->elapsed = 0;
}

void WeaponHitCameraShake::OnUpdate()
{
    // While the game is paused the picture stands still, instead of trembling behind the panel.
    if (!cameraShake.IsShaking() || Time::Delta() == 0)
        return;
    elapsed += Time::Delta();
    cameraShake.Animate(elapsed);
}

} // namespace tapgrove

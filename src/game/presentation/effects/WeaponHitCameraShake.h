#pragma once

#include "engine/render/CameraShake.h"
#include "engine/scene/SceneSingleton.h"

namespace tapgrove {

/// Shakes the camera at each click on a human.
class WeaponHitCameraShake : public SceneSingleton<WeaponHitCameraShake> {
public:
    static void Describe(Fields<WeaponHitCameraShake>& fields);

    /// Starts the shake over; nothing happens in a scene without one.
    static void TriggerShake();

    void OnUpdate() override;
    void OnDisable() override { cameraShake.StopShake(); }

private:
    CameraShake cameraShake;
    float elapsed = 0;
};

} // namespace tapgrove

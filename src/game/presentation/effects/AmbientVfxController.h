/*
 * Declares the scene's single holder of an ambient effect, with its authored pose and start
 * options.
 */
#pragma once

#include "engine/content/Assets.h"
#include "engine/scene/SceneSingleton.h"

namespace tapgrove {

/// Places one ambient effect, such as drifting pollen, in the scene.
class AmbientVfxController : public SceneSingleton<AmbientVfxController> {
public:
    static void Describe(Fields<AmbientVfxController>& fields);

    void OnCreate() override;
    void OnStart() override;

    void EnsureAmbientVfx();
    void DestroyAmbientVfx();
    void RefreshAmbientVfx();

private:
    Template<SceneObject> ambientVfxTemplate;
    // Without it the effect becomes a child of the controller's own object.
    Ref<SceneObject> parentOverride;
    Vec2 localPosition{0};
    float localEulerAngles = 0;
    Vec2 localScale{1};
    bool autoInstantiateOnStart = true;
    bool persistAcrossScenes = false;

    // Empty while no effect is placed, which is what EnsureAmbientVfx tests.
    Ref<SceneObject> spawnedInstance;
};

} // namespace tapgrove

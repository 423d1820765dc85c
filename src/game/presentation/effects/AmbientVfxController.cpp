/*
 * Keeps at most one instance of the ambient effect, held in spawnedInstance. OnStart places it if
 * so configured, and other code can place, remove or rebuild it through the same methods.
 */
#include "game/presentation/effects/AmbientVfxController.h"

#include "engine/content/Fields.h"
#include "engine/scene/Scene.h"

namespace tapgrove {

void AmbientVfxController::Describe(Fields<AmbientVfxController>& fields)
{
    fields.Add("ambientVfxTemplate", &AmbientVfxController::ambientVfxTemplate);
    fields.Add("parentOverride", &AmbientVfxController::parentOverride);
    fields.Add("localPosition", &AmbientVfxController::localPosition);
    fields.Add("localEulerAngles", &AmbientVfxController::localEulerAngles);
    fields.Add("localScale", &AmbientVfxController::localScale);
    fields.Add("autoInstantiateOnStart", &AmbientVfxController::autoInstantiateOnStart);
    fields.Add("persistAcrossScenes", &AmbientVfxController::persistAcrossScenes);
}

void AmbientVfxController::OnCreate()
{
    // The claim comes first, so an object that fails it is not kept across scenes.
    if (ClaimInstance() && persistAcrossScenes)
        Owner().KeepAcrossScenes();
}

void AmbientVfxController::OnStart()
{
    if (autoInstantiateOnStart)
        EnsureAmbientVfx();
}

void AmbientVfxController::EnsureAmbientVfx()
{
    // An existing effect is left as it is, so repeated calls do not stack copies.
    if (!ambientVfxTemplate || spawnedInstance)
        return;
    spawnedInstance = Instantiate(*ambientVfxTemplate, {parentOverride ? parentOverride.Get() : &Owner()});
    spawnedInstance->SetLocalPosition(localPosition);
    spawnedInstance->SetLocalRotation(localEulerAngles);
    spawnedInstance->SetLocalScale(localScale);
}

void AmbientVfxController::DestroyAmbientVfx()
{
    // The reference is cleared before the object is destroyed, so RefreshAmbientVfx can place a
    // new effect at once without EnsureAmbientVfx taking the old one for present.
    if (SceneObject* effect = std::exchange(spawnedInstance, nullptr))
        effect->Destroy();
}

void AmbientVfxController::RefreshAmbientVfx()
{
    DestroyAmbientVfx();
    EnsureAmbientVfx();
}

} // namespace tapgrove

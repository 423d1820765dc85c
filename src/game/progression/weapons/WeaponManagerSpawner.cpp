/*
 * Creates the weapon manager from its template only when there is none yet, so a manager carried
 * over from an earlier scene keeps its selection.
 */
#include "game/progression/weapons/WeaponManagerSpawner.h"

#include "engine/content/Fields.h"
#include "engine/scene/Scene.h"
#include "game/progression/weapons/WeaponManager.h"

namespace tapgrove {

void WeaponManagerSpawner::Describe(Fields<WeaponManagerSpawner>& fields)
{
    fields.Add("managerTemplate", &WeaponManagerSpawner::managerTemplate);
}

void WeaponManagerSpawner::OnCreate()
{
    if (managerTemplate && !WeaponManager::Instance())
        Instantiate(*managerTemplate);
}

} // namespace tapgrove

#pragma once

#include "engine/content/Assets.h"
#include "engine/scene/SceneSingleton.h"
#include "game/match/save/SaveRecords.h"
#include "game/progression/weapons/WeaponDefinition.h"

namespace tapgrove {

class Camera;

/// The weapons, and the one that was picked. It survives scene loads, and hands that weapon to each scene's skill
/// engine.
class WeaponManager : public SceneSingleton<WeaponManager> {
public:
    static constexpr int ExecutionOrder = -400;
    static void Describe(Fields<WeaponManager>& fields);

    /// The selected weapon, else the default one; null without a manager or without weapons.
    static const WeaponDefinition* CurrentWeapon();

    void OnCreate() override;

    const std::vector<Asset<WeaponDefinition>>& Weapons() const { return availableWeapons; }
    const WeaponDefinition* SelectedWeapon() const { return selectedWeapon; }
    const WeaponDefinition* ResolveDefaultWeapon();
    /// The default weapon's name, for the log.
    std::string DefaultWeaponName();
    std::vector<std::string> GetUnlockedWeaponIdsSnapshot() const;
    /// Cleans the list, and warns when nothing is left.
    void EnsureWeaponsInitialized();

    /// False for a weapon that is not listed.
    bool TrySelectWeapon(const WeaponDefinition* weapon);
    void ApplySelectedWeapon();
    void ApplySaveData(const WeaponData& record);

private:
    const WeaponDefinition* SelectedOrDefault();
    void HandOverTo(WeaponManager& kept) const;
    void CleanUpList();
    void LogList(std::string_view context);

    Asset<WeaponDefinition> defaultWeapon;
    std::vector<Asset<WeaponDefinition>> availableWeapons;
    Ref<Camera> cursorCamera;

    const WeaponDefinition* selectedWeapon = nullptr;
};

} // namespace tapgrove

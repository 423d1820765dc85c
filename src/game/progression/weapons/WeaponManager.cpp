/*
 * Keeps the list of weapons and the selected one across scene loads, and pushes the selected
 * weapon's values into the skill manager. The first manager to claim the instance cleans its list,
 * settles on a weapon and takes in pending save data; a later one just offers its list and steps
 * back. Picking a weapon and loading a save both go through TrySelectWeapon, which accepts listed
 * weapons alone and then applies the choice. Most methods read the list without null checks, so
 * CleanUpList has to run after every change to it.
 */
#include "game/progression/weapons/WeaponManager.h"

#include "engine/content/Fields.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/match/save/SaveGameManager.h"
#include "game/progression/skills/SkillManager.h"

namespace tapgrove {
namespace {

std::string NameOf(const WeaponDefinition* weapon)
{
    return weapon ? weapon->DisplayName() : "null";
}

} // namespace

void WeaponManager::Describe(Fields<WeaponManager>& fields)
{
    fields.Add("defaultWeapon", &WeaponManager::defaultWeapon);
    fields.Add("availableWeapons", &WeaponManager::availableWeapons);
    fields.Add("cursorCamera", &WeaponManager::cursorCamera);
}

const WeaponDefinition* WeaponManager::CurrentWeapon()
{
    // Static, so it can be asked before a manager exists or in a scene that has none.
    WeaponManager* manager = Instance();
    return manager ? manager->SelectedOrDefault() : nullptr;
}

void WeaponManager::OnCreate()
{
    // A duplicate leaves here, before it is kept across scenes or listens for loads; otherwise two
    // managers would push their weapons into the same skill manager.
    if (!ClaimInstance())
        return HandOverTo(*Instance());

    Owner().KeepAcrossScenes();
    // The skill manager may be a new one after a scene load and would know nothing of the weapon,
    // so the values are pushed again.
    Scene::Loaded().Add(this, [this](const std::string&) { ApplySelectedWeapon(); });
    EnsureWeaponsInitialized();
    selectedWeapon = SelectedOrDefault();
    // Must follow the cleaning above, because the search for the saved id reads every entry of the
    // list without a null check.
    SaveGameManager::ApplyPendingWeaponData(*this);
    Log::Info("WeaponManager initialized in scene '{}' -> weapons: {}, default: {}, selected: {}", Scene::Name(),
              availableWeapons.size(), DefaultWeaponName(), NameOf(selectedWeapon));
    LogList("OnCreate");
}

void WeaponManager::HandOverTo(WeaponManager& kept) const
{
    Log::Warning("WeaponManager duplicate found; existing weapons: {}, incoming weapons: {}",
                 kept.availableWeapons.size(), availableWeapons.size());
    // The kept manager's own list wins if it holds anything. An incoming list is of use only when
    // the kept one is empty.
    if (!kept.availableWeapons.empty() || availableWeapons.empty())
        return;
    kept.availableWeapons = availableWeapons;
    if (!kept.defaultWeapon)
        kept.defaultWeapon = defaultWeapon;
    // The list was copied as authored, so it may still hold nulls or lack the default weapon.
    kept.CleanUpList();
}

void WeaponManager::CleanUpList()
{
    // Leaves a list without nulls that contains the default weapon, if there is one: {null, B}
    // with default A becomes {A, B}. A second run changes nothing, so callers can clean as often
    // as they like.
    std::erase(availableWeapons, nullptr);
    if (defaultWeapon && std::count(availableWeapons.begin(), availableWeapons.end(), defaultWeapon) == 0)
        availableWeapons.insert(availableWeapons.begin(), defaultWeapon);
}

void WeaponManager::EnsureWeaponsInitialized()
{
    CleanUpList();
    if (availableWeapons.empty())
        Log::Warning("WeaponManager has no weapons after initialization in scene '{}'.", Scene::Name());
    LogList("EnsureWeaponsInitialized");
}

void WeaponManager::LogList(std::string_view context)
{
    std::vector<std::string> names;
    names.reserve(availableWeapons.size());
    for (const Asset<WeaponDefinition>& weapon : availableWeapons)
        names.push_back(NameOf(weapon.get()));
    Log::Info("[WeaponManager] {} (id:{}) -> count:{}, default:{}, names:{}", context, Id(), names.size(),
              DefaultWeaponName(), names.empty() ? "<none>" : Join(names, ", "));
}

const WeaponDefinition* WeaponManager::ResolveDefaultWeapon()
{
    // Cleaning comes first, so this lookup can change the list; do not call it while iterating
    // over the weapons. Without an authored default, the first weapon left in the list stands in.
    CleanUpList();
    if (defaultWeapon)
        return defaultWeapon.get();
    return availableWeapons.empty() ? nullptr : availableWeapons.front().get();
}

const WeaponDefinition* WeaponManager::SelectedOrDefault()
{
    return selectedWeapon ? selectedWeapon : ResolveDefaultWeapon();
}

std::string WeaponManager::DefaultWeaponName()
{
    return NameOf(ResolveDefaultWeapon());
}

std::vector<std::string> WeaponManager::GetUnlockedWeaponIdsSnapshot() const
{
    std::vector<std::string> ids;
    for (const Asset<WeaponDefinition>& weapon : availableWeapons) {
        // A weapon without an id is left out, as ApplySaveData could not find it again.
        if (!weapon->WeaponId().empty())
            ids.push_back(weapon->WeaponId());
    }
    return ids;
}

bool WeaponManager::TrySelectWeapon(const WeaponDefinition* weapon)
{
    // Compares pointers, not ids. Null is refused like any unlisted weapon, since a cleaned list
    // holds no null.
    const auto isIt = [weapon](const Asset<WeaponDefinition>& listed) { return listed.get() == weapon; };
    if (std::none_of(availableWeapons.begin(), availableWeapons.end(), isIt))
        return false;
    selectedWeapon = weapon;
    ApplySelectedWeapon();
    return true;
}

void WeaponManager::ApplySelectedWeapon()
{
    const WeaponDefinition* weapon = SelectedOrDefault();
    SkillManager* skills = SkillManager::Instance();
    // Without a skill manager the selection still stands, and the next scene load tries again.
    if (!weapon || !skills)
        return;
    // Every value is set, even one that is 0 or false, so that nothing of the weapon held before
    // stays in force.
    skills->OverrideBaseClickDamage(weapon->MinDamage(), weapon->MaxDamage());
    skills->SetWeaponKillCoinBonus(weapon->ExtraCoinsPerKill());
    skills->SetWeaponCriticalChanceBonus(weapon->BonusCriticalChance());
    skills->SetWeaponCriticalRestoreAmount(weapon->ClicksRestoredOnCritical());
    skills->SetWeaponIgnoreArmor(weapon->IgnoreArmor());
    skills->SetWeaponCriticalMultiplierOverride(weapon->CriticalMultiplierOverride());
}

void WeaponManager::ApplySaveData(const WeaponData& record)
{
    const auto saved = std::find_if(availableWeapons.begin(), availableWeapons.end(), [&](const auto& weapon) {
        // The empty check keeps a save without a weapon id from matching a listed weapon whose own
        // id is empty.
        return !record.selectedWeaponId.empty() && weapon->WeaponId() == record.selectedWeaponId;
    });
    // An unknown id falls back to the weapon already in use, which is then applied again. With no
    // weapons at all this passes null, and nothing is selected.
    TrySelectWeapon(saved != availableWeapons.end() ? saved->get() : SelectedOrDefault());
}

} // namespace tapgrove

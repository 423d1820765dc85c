#pragma once

#include "engine/content/Assets.h"
#include "engine/scene/SceneSingleton.h"
#include "game/units/resources/ResourceCategory.h"

#include <vector>

namespace tapgrove {

class HouseStructure;
class HumanBase;
class ResourceBonusTracker;

/// The camp's stockpile. Timber builds and upgrades the house, metal is armor for every human, and berries are max HP.
class ResourceManager : public SceneSingleton<ResourceManager> {
public:
    static constexpr int ExecutionOrder = -180;
    static void Describe(Fields<ResourceManager>& fields);

    static ResourceBonusTracker& EnsureTracker(HumanBase& human);

    void OnCreate() override;
    void OnStart() override { ShowTimber(); }

    int Timber() const { return timber; }
    int Metal() const { return metal; }
    int Berry() const { return berry; }
    /// Both are 0 while no house stands.
    float TotalReproductionBonus() const { return houses.empty() ? 0 : currentHouseReproductionBonus; }
    float CurrentHealPercent() const { return houses.empty() ? 0 : currentHouseHealPercent; }
    int TotalArmorBonus() const { return SaturatingMultiply(metal, armorPerMetal); }
    int TotalHealthBonus() const { return SaturatingMultiply(berry, healthPerBerry); }

    void Deposit(ResourceCategory category, int amount);
    void AddTimber(int amount);
    void AddMetal(int amount);
    void AddBerry(int amount);
    void ApplySaveData(int savedTimber, int savedMetal, int savedBerry);

    /// Gives a new human whatever it has not yet received.
    void ApplyCurrentBonuses(HumanBase* human);
    void ApplyHouseHealing(HumanBase* human) const;

    void RegisterHouse(HouseStructure* house);
    void UnregisterHouse(HouseStructure* house);
    void SetCampTransform(SceneObject* camp) { campTransform = camp; }

private:
    void BuildHouse();
    void UpgradeHouse();
    void ResetHouseBonuses();
    /// Passes the current house bonuses on to a house and to every living human.
    void SpreadHouseBonuses(HouseStructure* house);
    void HealAll() const;
    /// Adds to a pile, and gives what that is worth to every living human.
    static void Stock(int& pile, int amount, int bonusPerUnit, void (ResourceBonusTracker::*give)(int));
    void ShowTimber() const;

    int timberForHouse = 6;
    float houseReproductionBonus = 0.3f;
    float houseHealPercent = 0.3f;
    float houseUpgradeMultiplier = 2;
    int houseHP = 60;
    Ref<SceneObject> campTransform;
    Template<HouseStructure> houseTemplate;
    int armorPerMetal = 3;
    int healthPerBerry = 5;

    std::vector<Ref<HouseStructure>> houses;
    int timber = 0;
    int metal = 0;
    int berry = 0;
    float currentHouseReproductionBonus = 0;
    float currentHouseHealPercent = 0;
};

} // namespace tapgrove

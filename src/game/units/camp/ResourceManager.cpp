/*
 * Collects the three resources and turns them into lasting bonuses for the humans. Timber pays for
 * a house and then for its upgrades, while metal and berries give armor and health with each
 * deposit. The current house bonuses live here and are copied to the first house and to the
 * humans' trackers when they change. Humans alive at a deposit get its share at once;
 * ApplyCurrentBonuses brings any other human up to the totals. Houses report their own arrival and
 * end through RegisterHouse and UnregisterHouse.
 */
#include "game/units/camp/ResourceManager.h"

#include "engine/content/Fields.h"
#include "engine/scene/Scene.h"
#include "game/match/run/HumanManager.h"
#include "game/units/camp/HouseStructure.h"
#include "game/units/camp/TimberUI.h"
#include "game/units/humans/HumanBase.h"
#include "game/units/traits/ResourceBonusTracker.h"

#include <algorithm>

namespace tapgrove {
namespace {

void ForEachLivingHuman(const std::function<void(HumanBase&)>& action)
{
    if (const auto run = HumanManager::Instance())
        run->ForEachLivingHuman(action);
}

} // namespace

void ResourceManager::Describe(Fields<ResourceManager>& fields)
{
    using Self = ResourceManager;
    fields.Add("timberForHouse", &Self::timberForHouse);
    fields.Add("houseReproductionBonus", &Self::houseReproductionBonus).Range(0, 1);
    fields.Add("houseHealPercent", &Self::houseHealPercent).Range(0, 1);
    fields.Add("houseUpgradeMultiplier", &Self::houseUpgradeMultiplier).Range(1, 5);
    fields.Add("houseHP", &Self::houseHP);
    fields.Add("campTransform", &Self::campTransform);
    fields.Add("houseTemplate", &Self::houseTemplate);
    fields.Add("armorPerMetal", &Self::armorPerMetal);
    fields.Add("healthPerBerry", &Self::healthPerBerry);
}

ResourceBonusTracker& ResourceManager::EnsureTracker(HumanBase& human)
{
    // Adds the tracker on first use, so a human needs none in its template.
    return human.Owner().GetOrAdd<ResourceBonusTracker>();
}

void ResourceManager::OnCreate()
{
    if (ClaimInstance())
        ResetHouseBonuses();
}

void ResourceManager::Deposit(ResourceCategory category, int amount)
{
    switch (category) {
    case ResourceCategory::Timber:
        return AddTimber(amount);
    case ResourceCategory::Mineral:
        return AddMetal(amount);
    case ResourceCategory::Berry:
        return AddBerry(amount);
    }
}

void ResourceManager::AddTimber(int amount)
{
    if (amount <= 0)
        return;
    timber = SaturatingAdd(timber, amount);
    // One deposit can pay several times. At a cost of 10 with 4 in stock, 25 more makes 29: the
    // first pass builds a house, the second upgrades it, and 9 remain. This relies on BuildHouse
    // registering the house before it returns. A cost of 0 must not enter the loop, as it would
    // never end.
    while (timberForHouse > 0 && timber >= timberForHouse) {
        timber -= timberForHouse;
        if (houses.empty())
            BuildHouse();
        else
            UpgradeHouse();
    }
    ShowTimber();
}

void ResourceManager::AddMetal(int amount)
{
    Stock(metal, amount, armorPerMetal, &ResourceBonusTracker::ApplyArmorBonus);
}

void ResourceManager::AddBerry(int amount)
{
    Stock(berry, amount, healthPerBerry, &ResourceBonusTracker::ApplyHealthBonus);
}

void ResourceManager::Stock(int& pile, int amount, int bonusPerUnit, void (ResourceBonusTracker::*give)(int))
{
    if (amount <= 0)
        return;
    pile = SaturatingAdd(pile, amount);
    // Counts this deposit and not the whole pile, because the living humans already had their
    // share of the rest. With 2 armor per metal, 3 metal give 6 armor. A negative rate counts as
    // 0.
    const int bonus = SaturatingMultiply(amount, std::max(0, bonusPerUnit));
    ForEachLivingHuman([&](HumanBase& human) {
        if (!human.IgnoresResourceBonuses())
            (EnsureTracker(human).*give)(bonus);
    });
}

void ResourceManager::ApplySaveData(int savedTimber, int savedMetal, int savedBerry)
{
    // The piles are replaced, not added to, and a negative number in the save becomes 0.
    timber = std::max(0, savedTimber);
    metal = std::max(0, savedMetal);
    berry = std::max(0, savedBerry);
    ShowTimber();
    ForEachLivingHuman([this](HumanBase& human) { ApplyCurrentBonuses(&human); });
}

void ResourceManager::ApplyCurrentBonuses(HumanBase* human)
{
    if (!human)
        return;
    ResourceBonusTracker& tracker = EnsureTracker(*human);
    // Hands over totals, unlike Stock, which gives one deposit's share; this suits a human who
    // missed earlier deposits.
    if (!human->IgnoresResourceBonuses())
        tracker.RaiseTo(TotalHealthBonus(), TotalArmorBonus());
    // Outside the check above, so humans who ignore the resource bonuses still get the one for
    // reproduction.
    tracker.SetReproductionBonus(TotalReproductionBonus());
}

void ResourceManager::ApplyHouseHealing(HumanBase* human) const
{
    // A share of maximum health, not of what is missing: 50 at 0.3 restores 15.
    if (human)
        human->RestoreHP(RoundToInt(static_cast<float>(human->GetMaxHP()) * CurrentHealPercent()));
}

void ResourceManager::BuildHouse()
{
    const Vec2 position = campTransform ? campTransform->Position() : Vec2(0);
    HouseStructure& house =
        houseTemplate ? Instantiate(*houseTemplate) : SceneObject::Create("House").Add<HouseStructure>();
    house.Owner().SetPosition(position);
    house.Owner().SetRotation(0);
    // Comes last, because it registers the house, and that spreads the bonuses and heals everyone
    // straight away.
    house.Initialize(this, currentHouseReproductionBonus, currentHouseHealPercent, houseHP);
}

void ResourceManager::UpgradeHouse()
{
    // Builds on the current value, so upgrades compound: 0.2 with a multiplier of 1.5 becomes 0.3
    // and then 0.45, up to a limit of 1. The list must not be empty here, which AddTimber checks.
    currentHouseReproductionBonus = Clamp01(currentHouseReproductionBonus * houseUpgradeMultiplier);
    currentHouseHealPercent = Clamp01(currentHouseHealPercent * houseUpgradeMultiplier);
    SpreadHouseBonuses(houses.front());
    HealAll();
}

void ResourceManager::RegisterHouse(HouseStructure* house)
{
    // A built house registers twice, from Initialize and again from OnStart. Without the search it
    // would be listed twice and heal everyone a second time.
    if (!house || std::find(houses.begin(), houses.end(), house) != houses.end())
        return;
    houses.emplace_back(house);
    SpreadHouseBonuses(house);
    HealAll();
}

void ResourceManager::UnregisterHouse(HouseStructure* house)
{
    if (std::erase(houses, house) == 0)
        return;
    // The upgrades go with the last house, so the next one starts from the authored bonuses. The
    // reset must come before the spread, which hands out the current values.
    if (houses.empty())
        ResetHouseBonuses();
    SpreadHouseBonuses(houses.empty() ? nullptr : houses.front().Get());
}

void ResourceManager::ResetHouseBonuses()
{
    currentHouseReproductionBonus = houseReproductionBonus;
    currentHouseHealPercent = houseHealPercent;
}

void ResourceManager::SpreadHouseBonuses(HouseStructure* house)
{
    // Null when the last house has gone; the humans still need their new bonus.
    if (house)
        house->SetBonuses(currentHouseReproductionBonus, currentHouseHealPercent);
    ForEachLivingHuman(
        [this](HumanBase& human) { EnsureTracker(human).SetReproductionBonus(TotalReproductionBonus()); });
}

void ResourceManager::HealAll() const
{
    ForEachLivingHuman([this](HumanBase& human) { ApplyHouseHealing(&human); });
}

void ResourceManager::ShowTimber() const
{
    if (const auto counter = TimberUI::Instance())
        counter->UpdateDisplay(timber);
}

} // namespace tapgrove

/*
 * Carries out what each trait does to its human, either once on being applied or when an event
 * such as a click, a hit or an arrival at camp is relayed to it. The trait objects are shared
 * between humans and hold only fixed numbers, so whatever differs from human to human lives in the
 * HumanBase or its TraitContainer. Traits that multiply HP or armor go through Rescale, which
 * compares the container's base with the record of the last rescale. That lets the same OnApply
 * serve for the first application and for every later change of the base.
 */
#include "game/units/traits/Traits.h"

#include "engine/core/Random.h"
#include "game/progression/skills/SkillManager.h"
#include "game/units/humans/Lumberjack.h"
#include "game/units/resources/ResourceNode.h"
#include "game/units/traits/TraitContainer.h"

#include <algorithm>

namespace tapgrove {
namespace {

/// Moves the record on to `factor` times the base, at least `floor`, and gives the stat's new value: `firstValue` the
/// first time, and after that `value` with the base's change multiplied, so that damage taken is kept.
int Rescale(TraitContainer::Rescale& record, int base, float factor, int floor, int value, int firstValue)
{
    // The product is taken in double, since float can't hold every int exactly.
    const int target = std::max(floor, RoundToInt(static_cast<double>(factor) * base));
    const TraitContainer::Rescale last = std::exchange(record, {base, target});
    // A target of 0 also comes from a base armor of 0. If that base then rises to 3 at factor 2,
    // this counts as a first time again and gives the full 6, which is right because there was no
    // armor to lose.
    if (last.target <= 0)
        return std::min(firstValue, target);
    // `value` already contains the plain change, so that is taken out and put back multiplied.
    // Base 10 at factor 2 gives 20, and damage brings it to 15. When the base and the value both
    // rise by 3, the value is 18 and the target 26: 18 - 3 + 6 = 21, still 5 short.
    const double change = static_cast<double>(base) - last.base;
    return std::clamp(RoundToInt(value - change + change * factor), 0, target);
}

// Passed as `firstValue`, it loses to any target, so the stat starts out filled.
constexpr int Full = std::numeric_limits<int>::max();

void RescaleArmor(HumanBase& human, float factor)
{
    TraitContainer& container = TraitContainer::Of(human);
    human.SetArmorValue(Rescale(container.runtimeArmor, container.BaseArmor(), factor, 0, human.GetArmorValue(), Full));
}

/// Only damage kills, and nothing here revives.
void RescaleMaxHP(HumanBase& human, float factor, int firstHP)
{
    TraitContainer& container = TraitContainer::Of(human);
    // Computed from the HP as it stands before SetMaxHP is called. The floor of 1 keeps the
    // recorded target above 0, so later calls are recognised as such.
    const int hp = Rescale(container.runtimeHP, container.BaseMaxHP(), factor, 1, human.HP(), firstHP);
    human.SetMaxHP(container.runtimeHP.target, false);
    // A falling base can bring the result down to 0. At factor 2 with 3 HP, a base that drops by 4
    // gives 3 + 4 - 8, clamped to 0, and the human is left with 1.
    if (!human.IsDead())
        human.SetCurrentHP(std::max(1, hp));
}

void AddChopDamage(HumanBase& human, int amount)
{
    // A human that isn't a Lumberjack is left as it is.
    if (auto* lumberjack = human.As<Lumberjack>())
        lumberjack->AddChopDamage(amount);
}

} // namespace

bool WorkerTrait::CanApplyTo(const HumanBase& human) const
{
    // Without a set profession any will do except Unknown, which marks a human that is no worker.
    return profession ? human.Profession() == *profession : human.Profession() != HumanProfession::Unknown;
}

FertilityBoostTrait::FertilityBoostTrait(float bonus)
    : HumanTrait({"fertility", "Many Offspring, Much Blessing", "Reproduction Rate", {bonus}}), bonus(bonus)
{}

void FertilityBoostTrait::OnApply(HumanBase& human) const
{
    human.AdjustReproductionChance(bonus);
}

LumberjackChopBoostTrait::LumberjackChopBoostTrait(int extraDamage)
    : WorkerTrait({"lumberjackchop", "Tree Bane", "Increase Tree Damage", {extraDamage}}, HumanProfession::Lumberjack),
      extraDamage(extraDamage)
{}

void LumberjackChopBoostTrait::OnApply(HumanBase& human) const
{
    AddChopDamage(human, extraDamage);
}

MinerArmorTrait::MinerArmorTrait(float multiplier)
    : WorkerTrait({"minerarmor", "Steel Skin", "Increase Armor", {multiplier}}, HumanProfession::Miner),
      multiplier(multiplier)
{}

void MinerArmorTrait::OnApply(HumanBase& human) const
{
    RescaleArmor(human, multiplier);
}

CampHealTrait::CampHealTrait(float healPercent)
    : HumanTrait({"campheal", "Rest and Recover", "Restore maximum health when returning to camp.", {healPercent}}),
      healPercent(healPercent)
{}

void CampHealTrait::OnOwnerArrivedAtCamp(HumanBase& human, TraitContainer& container) const
{
    // The share is of the base, not of a multiplied max HP, and is rounded down: half of a base of
    // 7 heals 3, even if another trait has doubled the maximum to 14.
    human.RestoreHP(FloorToInt(healPercent * static_cast<float>(container.BaseMaxHP())));
}

CampArmorTrait::CampArmorTrait(float armorPercent)
    : HumanTrait({"camparmor", "Armor Repaired", "Restore maximum armor when returning to camp.", {armorPercent}}),
      armorPercent(armorPercent)
{}

void CampArmorTrait::OnOwnerArrivedAtCamp(HumanBase& human, TraitContainer& container) const
{
    // Rounded down, so a small base may yield nothing: half of 1 is 0, and the armor is then not
    // written at all.
    const int repair = FloorToInt(armorPercent * static_cast<float>(container.BaseArmor()));
    if (repair > 0)
        human.SetArmorValue(std::min(container.BaseArmor(), SaturatingAdd(human.GetArmorValue(), repair)));
}

LowResourceFocusTrait::LowResourceFocusTrait()
    : WorkerTrait(
          {"lowresource", "Calculated Hunter", "Prioritize attacking the resource with the lowest health/durability."})
{}

void LowResourceFocusTrait::OnApply(HumanBase& human) const
{
    // Setting the flag again does no harm, which is why arrivals at camp and clicks can simply
    // repeat it.
    TraitContainer::Of(human).SetPreferLowestResource(true);
}

// The text is chosen by the same test that OnManualClick makes, so a trait without damage also
// says that it has none.
ClickShockTrait::ClickShockTrait(int damage)
    : WorkerTrait(damage > 0 ? Texts{"clickshock",
                                     "余震冲击",
                                     "Clicking deals an additional random {0} damage to a resource.",
                                     {damage}}
                             : Texts{"clickshock", "余震冲击", "No extra damage on click", {}, ".none"}),
      damage(damage)
{}

void ClickShockTrait::OnManualClick(HumanBase& human, TraitContainer&) const
{
    const std::optional<ResourceCategory> category = TryGetResourceCategory(human.Profession());
    if (damage <= 0 || !category)
        return;
    const std::vector<ResourceNode*> nodes = ResourceNode::FindLive(*category);
    // The node is random, the damage is not. The check also keeps Index from being asked to choose
    // among zero nodes.
    if (!nodes.empty())
        nodes[Random::Rules().Index(nodes.size())]->Strike(damage, &human);
}

ResourceAnnihilatorTrait::ResourceAnnihilatorTrait(float statRatio)
    : WorkerTrait({"resourceannihilator",
                   "Explosive Destroyer",
                   "Destroys the entire resource when attacking and dies immediately; Health and Armor ×{0:P0}.",
                   {statRatio}}),
      statRatio(statRatio)
{}

void ResourceAnnihilatorTrait::OnApply(HumanBase& human) const
{
    // Passing the current HP means that a wounded human isn't healed by getting the trait: at
    // ratio 0.5 and base 10 the maximum is 5, and 3 HP stay 3. Armor, in contrast, starts full.
    // This runs again when either base changes; the stat whose base stayed the same sees a change
    // of 0 and keeps its value.
    RescaleMaxHP(human, statRatio, human.HP());
    RescaleArmor(human, statRatio);
}

void ResourceAnnihilatorTrait::TriggerSelfDestruct(HumanBase& human)
{
    // Goes through damage because RescaleMaxHP never takes a living human below 1 HP.
    human.TakeLethalDamage();
}

SkillSabotageTrait::SkillSabotageTrait()
    : HumanTrait(
          {"skillsabotage", "Skill Disruption", "On spawn, randomly disables one backpack skill for the current wave."})
{}

void SkillSabotageTrait::OnApply(HumanBase& /*human*/) const
{
    // The effect falls on the player's skills, not on this human, and is left out when there is no
    // SkillManager.
    if (const auto skills = SkillManager::Instance())
        skills->TryDisableRandomInventorySkillForCurrentWave();
}

LumberjackVengeanceTrait::LumberjackVengeanceTrait(int bonusPerHit)
    : WorkerTrait(
          {"lumberjackvengeance", "Blood Debt Logging", "When taking health damage, tree damage .", {bonusPerHit}},
          HumanProfession::Lumberjack),
      bonusPerHit(bonusPerHit)
{}

void LumberjackVengeanceTrait::OnOwnerDamaged(HumanBase& human, TraitContainer&, int /*hpDamage*/) const
{
    // Adds the same amount however large the hit was, and the hits add up: three of them at a
    // bonus of 2 make 6.
    AddChopDamage(human, bonusPerHit);
}

BerryFortitudeTrait::BerryFortitudeTrait(float hpMultiplier)
    : WorkerTrait({"berryfortitude", "Berry Resilience", "Health  Multiplier", {hpMultiplier}},
                  HumanProfession::BerryPicker),
      hpMultiplier(hpMultiplier)
{}

void BerryFortitudeTrait::OnApply(HumanBase& human) const
{
    // The first time, even a wounded human is filled up to the new maximum; after that, damage is
    // kept.
    RescaleMaxHP(human, hpMultiplier, Full);
}

GuaranteedBirthTrait::GuaranteedBirthTrait() : HumanTrait({"guaranteed", "Human Spawner", "Will always reproduce."}) {}

void GuaranteedBirthTrait::OnApply(HumanBase& human) const
{
    // Replaces the chance instead of adding to it, so the earlier value doesn't matter.
    human.SetReproductionChance(1);
}

AllRounderTrait::AllRounderTrait(int bonusDamage)
    : WorkerTrait({"allrounder", "All-Rounder", "Deals an additional {0} damage to all resources.", {bonusDamage}}),
      bonusDamage(bonusDamage)
{}

void AllRounderTrait::OnResourceStruck(HumanBase& human, TraitContainer&) const
{
    if (bonusDamage <= 0)
        return;
    for (const ResourceCategory category : ResourceCategories) {
        // The node whose strike set this off is hit as well if it is still live. With a bonus of 1
        // and four live nodes, that makes four strikes of 1, each passed this human as its
        // striker.
        for (ResourceNode* node : ResourceNode::FindLive(category))
            node->Strike(bonusDamage, &human);
    }
}

} // namespace tapgrove

// What the skill engine does for the resource nodes: bonuses, heals, shields and the rewards for their harm.

#include "game/match/input/ClickManager.h"
#include "game/progression/shop/ShopManager.h"
#include "game/progression/skills/SkillManager.h"
#include "game/units/humans/HumanBase.h"
#include "game/units/resources/ResourceShieldController.h"
#include "game/units/resources/ResourceTree.h"

#include <cmath>

namespace tapgrove {
namespace {

bool Happens(float chance)
{
    // The first test matters because a roll of exactly 0 would satisfy 0 <= 0 and let an ungranted
    // effect happen. It also spares the rules' random source a draw.
    return chance > 0 && Random::Rules().Value() <= chance;
}

} // namespace

void SkillManager::RegisterResourceHealthListener(IResourceHealthBonusListener* listener)
{
    if (!listener)
        return;
    // Removing the listener first keeps it in the list once even if it registers again; a second
    // entry would be healed and counted twice.
    UnregisterResourceHealthListener(listener);
    resources.emplace_back(listener);
    // A newcomer is brought up to date here, because the refresh and the unlock reach only the
    // resources registered when they run.
    listener->ApplyResourceHealthBonus(stats.resourceHealthBonus);
    TryApplyResourceDeathShield(listener);
}

void SkillManager::UnregisterResourceHealthListener(IResourceHealthBonusListener* listener)
{
    std::erase(resources, listener);
}

void SkillManager::RefreshResourceHealthBonuses()
{
    // During aggregation the bonus may still be incomplete, so nothing is passed on. The call is
    // not remembered: resources keep their earlier bonus until the next refresh.
    if (aggregating)
        return;
    for (const auto& resource : resources)
        resource->ApplyResourceHealthBonus(stats.resourceHealthBonus);
}

// The factor is applied once for each resource at or below the threshold. With 1.3 and a threshold
// of 0.5, two resources at half health or less give 1.3 * 1.3 = 1.69, and none gives 1.
float SkillManager::ResolveLowResourceDamageMultiplier() const
{
    if (stats.lowResourceDamageMultiplierPerResource <= 1)
        return 1;
    const auto low = std::ranges::count_if(resources, [this](const auto& resource) {
        return resource->ResourceHealthFraction() <= stats.lowResourceDamageThreshold;
    });
    return std::pow(stats.lowResourceDamageMultiplierPerResource, static_cast<float>(low));
}

void SkillManager::UnlockResourceDeathPrevention()
{
    // The flag is raised before the loop because TryApplyResourceDeathShield tests it. The
    // exchange returns the former value, so a repeated unlock ends here.
    if (std::exchange(resourceDeathPreventUnlocked, true))
        return;
    for (const auto& resource : resources)
        TryApplyResourceDeathShield(resource);
}

// Called both on registration and on unlock, so either may come first: the shield is applied by
// whichever call finds both conditions met.
void SkillManager::TryApplyResourceDeathShield(IResourceHealthBonusListener* resource)
{
    if (!resourceDeathPreventUnlocked || !resource)
        return;
    auto& shield = resource->Owner().GetOrAdd<ResourceShieldController>();
    // A resource that still has its shield is left alone.
    if (!shield.HasShield())
        shield.ApplyShield();
}

// The effects are told of the harm even when there is no shop; only the coins depend on it.
// Without a pivot the reward starts from the zero position.
void SkillManager::HandleDamageReward(const SceneObject* sourcePivot)
{
    ForEachEffect(
        [](SkillBehaviour& behaviour, const SkillRuntimeContext& context) { behaviour.OnResourceDamaged(context); });
    if (const auto wallet = ShopManager::Instance())
        wallet->EnqueueCoinReward(sourcePivot ? sourcePivot->Position() : Vec2(0), stats.hurtCoinReward);
}

bool SkillManager::TryPreventMineralDamage() const
{
    return Happens(stats.missMineralChance);
}

bool SkillManager::TryRollBerryKill(HumanBase* attacker) const
{
    // The roll comes last, so a missing or dead attacker uses up no random number.
    if (!attacker || attacker->IsDead() || !Happens(stats.berryKillChance))
        return false;
    attacker->TakeLethalDamage();
    return true;
}

// Capacity grows by what was really restored, not by the amount asked for. If 5 is requested and 3
// is restored, capacity rises by 3, and only with resourceHealToCapacity on.
int SkillManager::HealAndGrow(IResourceHealthBonusListener& resource, int amount) const
{
    const int restored = resource.HealResource(amount);
    if (restored > 0 && stats.resourceHealToCapacity)
        resource.IncreaseCapacity(restored);
    return restored;
}

IResourceHealthBonusListener* SkillManager::PickHealableResource() const
{
    // Filtering and picking work on a copy, because both change the list and the registered
    // resources must stay complete.
    auto healable = resources;
    std::erase_if(healable, [](const auto& resource) { return !resource->CanReceiveResourceHealing(); });
    KeepRandom(healable, 1);
    return healable.empty() ? nullptr : healable.front().Get();
}

bool SkillManager::TryHandleResourceClick(IResourceHealthBonusListener* resource)
{
    if (stats.resourceClickHealAmount <= 0 || !resource || !resource->CanReceiveResourceHealing())
        return false;
    // The click is taken only after the resource has proved healable, so a click on one that
    // cannot be healed is not spent here. Without a click manager the heal costs nothing.
    if (const auto clicks = ClickManager::Instance(); clicks && !clicks->TryConsumeOne())
        return false;
    return HealAndGrow(*resource, stats.resourceClickHealAmount) > 0;
}

void SkillManager::HandleShopOpened()
{
    if (stats.shopHealOnOpen <= 0)
        return;
    if (IResourceHealthBonusListener* resource = PickHealableResource())
        HealAndGrow(*resource, stats.shopHealOnOpen);
}

// Heals through HealResource directly, so unlike HealAndGrow it never raises capacity. It goes
// through the whole list and returns true if at least one resource gained health.
bool SkillManager::TryHealAllResources(int amount)
{
    bool healed = false;
    for (const auto& resource : resources) {
        if (amount > 0 && resource->CanReceiveResourceHealing() && resource->HealResource(amount) > 0)
            healed = true;
    }
    return healed;
}

void SkillManager::WakeResources() const
{
    for (const auto& resource : resources) {
        // Get rather than GetOrAdd: waking resets the shield controllers that exist and gives none
        // to a resource without one.
        if (auto* shield = resource->Owner().Get<ResourceShieldController>())
            shield->ResetForNewDay();
        if (stats.nightResourceHealAmount > 0)
            HealAndGrow(*resource, stats.nightResourceHealAmount);
    }
}

void SkillManager::DamageRandomTree(int damage)
{
    if (damage <= 0)
        return;
    std::vector<ResourceNode*> trees = ResourceNode::FindLive(ResourceCategory::Timber);
    KeepRandom(trees, 1);
    // The result of the cast is used directly, so nodes of the Timber category have to be
    // ResourceTree objects.
    if (!trees.empty())
        trees.front()->As<ResourceTree>()->ApplyAmbientChop(damage);
}

} // namespace tapgrove

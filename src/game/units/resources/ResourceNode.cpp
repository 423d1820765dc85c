/*
 * Keeps a node's health from creation to destruction, and the part of its maximum that comes from
 * skills. On creation a node reports to the retask manager and the skill engine, and on
 * destruction it signs off from both. A strike passes the dodge and the shield before it takes
 * health, and then sets off rewards, sounds and effects. The maximum is rebuilt as base plus
 * applied bonus whenever either changes, so the two parts must be kept apart.
 */
#include "game/units/resources/ResourceNode.h"

#include "engine/content/Fields.h"
#include "engine/core/Format.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "game/match/input/ClickTargetProxy.h"
#include "game/presentation/effects/DamageNumberManager.h"
#include "game/presentation/effects/VfxAutoDestroy.h"
#include "game/presentation/tweening/TweenService.h"
#include "game/progression/skills/SkillManager.h"
#include "game/units/resources/ResourceRetaskManager.h"
#include "game/units/resources/ResourceShieldController.h"

#include <algorithm>

namespace tapgrove {

void ResourceNode::Describe(Fields<ResourceNode>& fields)
{
    fields.Add("hitVfxTemplate", &ResourceNode::hitVfxTemplate);
    fields.Add("hitVfxPivot", &ResourceNode::hitVfxPivot);
    fields.Add("hitVfxOffset", &ResourceNode::hitVfxOffset);
    fields.Add("parentHitVfxToPivot", &ResourceNode::parentHitVfxToPivot);
    fields.Add("clickCollider", &ResourceNode::clickCollider);
}

std::vector<ResourceNode*> ResourceNode::FindLive(ResourceCategory category)
{
    std::vector<ResourceNode*> nodes = Scene::FindAll<ResourceNode>();
    std::erase_if(nodes,
                  [category](const ResourceNode* node) { return node->category != category || node->IsDepleted(); });
    return nodes;
}

void ResourceNode::OnCreate()
{
    // A capacity of 0 or less from content becomes 1, so that a new node is not depleted. No bonus
    // is in force yet, so all three are equal, and they are set before the managers hear of the
    // node.
    maxHealth = baseMaxHealth = currentHealth = std::max(1, maxHealth);
    // Called for its effect: the shield component is added now if the object has none.
    Shield();
    if (const auto retasking = ResourceRetaskManager::Instance())
        retasking->NotifyResourceAdded(category);
    if (const auto skills = SkillManager::Instance())
        skills->RegisterResourceHealthListener(this);

    if (!clickCollider)
        clickCollider = Owner().Get<Collider>();
    if (clickCollider) {
        // The collider may sit on another object than the node, so that object takes over the
        // node's layer.
        clickCollider->Owner().SetLayer(Owner().Layer());
        Game::ClickTargetProxy::Bind(clickCollider, this);
    }
}

void ResourceNode::OnDestroy()
{
    if (const auto skills = SkillManager::Instance())
        skills->UnregisterResourceHealthListener(this);
    if (const auto retasking = ResourceRetaskManager::Instance())
        retasking->NotifyResourceRemoved(category);
}

ResourceShieldController& ResourceNode::Shield() const
{
    return Owner().GetOrAdd<ResourceShieldController>();
}

std::string ResourceNode::GetHoverInfo() const
{
    return Format("{0}\n{1}: {2}/{3}", Owner().Tag(), HealthLabel(), currentHealth, maxHealth);
}

int ResourceNode::Strike(int damage, HumanBase* striker)
{
    // The order matters: an empty node rolls no dodge, and a dodged hit does not reach the shield
    // and cannot spend it.
    if (IsDepleted() || Dodges() || Shield().TryAbsorbLethalHit(damage, currentHealth))
        return 0;
    // A strike of 7 on 3 health takes 3. Zero or negative damage takes nothing and ends here,
    // without reward or effect.
    const int taken = std::clamp(damage, 0, currentHealth);
    if (taken == 0)
        return 0;
    currentHealth -= taken;
    // Everything below still uses the owner, so it relies on the object staying valid until this
    // call is over.
    if (IsDepleted())
        Owner().Destroy();

    if (const auto skills = SkillManager::Instance())
        skills->HandleDamageReward(&HitPivot());
    OnStruck(striker);
    if (const auto tweens = TweenService::Instance())
        tweens->Shake(&Owner());
    PlayHitVfx();
    if (const auto numbers = DamageNumberManager::Instance())
        numbers->ShowResourceDamage(taken, &Owner());
    return taken;
}

SceneObject& ResourceNode::HitPivot() const
{
    return hitVfxPivot ? *hitVfxPivot : Owner();
}

void ResourceNode::PlayHitVfx()
{
    // Cleared before the template is checked, so the request never outlives this hit, even when
    // there is no effect to play.
    const bool detach = std::exchange(forceDetachNextHitVfx, false);
    if (!hitVfxTemplate)
        return;
    SceneObject& pivot = HitPivot();
    SceneObject& effect =
        Instantiate(*hitVfxTemplate, {.position = pivot.ToWorld(hitVfxOffset), .rotation = pivot.Rotation()});
    VfxAutoDestroy::Attach(&effect);
    // A detached effect does not inherit the pivot's scale and has to copy it. A parented one
    // keeps its place in the world.
    if (detach)
        effect.SetLocalScale(pivot.WorldScale());
    else if (parentHitVfxToPivot)
        effect.SetParent(&pivot, Keep::World);
}

float ResourceNode::ResourceHealthFraction() const
{
    return maxHealth > 0 ? static_cast<float>(currentHealth) / static_cast<float>(maxHealth) : 0;
}

int ResourceNode::HealResource(int amount)
{
    if (amount <= 0 || !CanReceiveResourceHealing())
        return 0;
    // At 7 of 10, healing 5 gives 3. An empty node was turned away above, so healing cannot revive
    // it.
    const int healed = std::min(amount, maxHealth - currentHealth);
    currentHealth += healed;
    return healed;
}

void ResourceNode::ApplyResourceHealthBonus(int bonus)
{
    bonus = std::max(0, bonus);
    // The exchange stores the new bonus and gives the old one. With base 10 and health 6, going
    // from 0 to 4 makes it 10 of 14; going back to 0 heals nothing and leaves 10 of 10.
    const int rise = std::max(0, bonus - std::exchange(appliedResourceBonus, bonus));
    maxHealth = SaturatingAdd(baseMaxHealth, bonus);
    currentHealth = std::min(SaturatingAdd(currentHealth, rise), maxHealth);
}

void ResourceNode::SuspendResourceHealthBonus(int amount)
{
    // With base 10, bonus 5 and health 14, suspending 5 leaves 10 of 10 and remembers 4 health and
    // 5 maximum. Bringing it back with -5 gives 14 of 15, or 7 of 15 if the node had been struck
    // down to 3.
    const int before = currentHealth;
    const int returning = std::clamp(-amount, 0, suspended.current);
    ApplyResourceHealthBonus(SaturatingSubtract(appliedResourceBonus, amount));
    // Overwrites the heal that `ApplyResourceHealthBonus` gives for a rise, which would be 5
    // instead of the 4 that were set aside.
    currentHealth = std::min(SaturatingAdd(before, returning), maxHealth);
    suspended = {SaturatingAdd(suspended.current, before - currentHealth),
                 std::max(0, SaturatingAdd(suspended.max, amount))};
}

void ResourceNode::IncreaseCapacity(int amount)
{
    // A negative amount counts as 0. Current health stays, so the node becomes healable if it was
    // full.
    baseMaxHealth = SaturatingAdd(baseMaxHealth, std::max(0, amount));
    maxHealth = SaturatingAdd(baseMaxHealth, appliedResourceBonus);
}

ResourceNode::Health ResourceNode::CaptureSaveState() const
{
    return {SaturatingAdd(currentHealth, suspended.current), SaturatingAdd(maxHealth, suspended.max)};
}

void ResourceNode::ApplySaveState(int current, int max)
{
    // The saved numbers already include what was suspended, so keeping it would count it twice.
    suspended = {};
    const auto skills = SkillManager::Instance();
    appliedResourceBonus = skills ? std::max(0, skills->CurrentResourceHealthBonus()) : 0;
    // A saved maximum of 15 under a bonus of 5 gives base 10. A saved 4 would give base 1 and so a
    // maximum of 6.
    baseMaxHealth = std::max(1, SaturatingSubtract(max, appliedResourceBonus));
    maxHealth = SaturatingAdd(baseMaxHealth, appliedResourceBonus);
    currentHealth = std::clamp(current, 0, maxHealth);
}

} // namespace tapgrove

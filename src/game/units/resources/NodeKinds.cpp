// The little in which `ResourceTree`, `Mineral` and `BerryBush` differ.

#include "engine/content/Fields.h"
#include "game/progression/skills/SkillManager.h"
#include "game/units/Sounds.h"
#include "game/units/resources/BerryBush.h"
#include "game/units/resources/Mineral.h"
#include "game/units/resources/ResourceTree.h"

namespace tapgrove {

void ResourceTree::Describe(Fields<ResourceTree>& fields)
{
    fields.Include<ResourceNode>();
    fields.Add("maxHealth", &ResourceTree::maxHealth);
}

int ResourceTree::ApplyAmbientChop(int damage)
{
    // Set before the strike, since `PlayHitVfx` reads and clears it on the way through `Strike`.
    forceDetachNextHitVfx = true;
    return ApplyChop(damage);
}

void ResourceTree::OnStruck(HumanBase* /*striker*/)
{
    PlayCue(AudioManager::AudioId::LumberjackChop);
}

void Mineral::Describe(Fields<Mineral>& fields)
{
    fields.Include<ResourceNode>();
    fields.Add("maxHealth", &Mineral::maxHealth);
}

bool Mineral::Dodges() const
{
    // `Strike` asks this before it asks the shield, so a prevented hit leaves the shield unspent.
    // Without a skill manager the strike goes on.
    const auto skills = SkillManager::Instance();
    return skills && skills->TryPreventMineralDamage();
}

void BerryBush::Describe(Fields<BerryBush>& fields)
{
    fields.Include<ResourceNode>();
    // The content field has its own name here but fills the same `maxHealth` that `OnCreate` turns
    // into the starting health.
    fields.Add("maxBerries", &BerryBush::maxHealth);
}

void BerryBush::OnStruck(HumanBase* picker)
{
    // The berries are already taken here, and on the last of them the bush is already marked for
    // destruction.
    if (const auto skills = SkillManager::Instance())
        skills->TryRollBerryKill(picker);
}

} // namespace tapgrove

// The skill engine's side of the offers: what is drawn, what a card says, and buying.

#include "game/progression/skills/SkillManager.h"

namespace tapgrove {

// A skill is on offer only if its definition has a behaviour, and if it is not held yet or allows
// repeat purchases.
std::vector<const SkillDefinition*> SkillManager::OfferPool() const
{
    std::vector<const SkillDefinition*> pool = catalogue.All();
    std::erase_if(pool, [this](const SkillDefinition* skill) {
        // A skill counts as held if the inventory has a copy or it is marked as purchased; either
        // one is enough.
        const bool held = inventorySkillCounts.Of(skill->skillId) > 0 || IsPurchased(skill->skillId);
        return !skill->behaviour || (held && !skill->allowRepeatPurchase);
    });
    return pool;
}

// Empty unless debugForceSkill is set. Unknown ids are skipped and a repeated id enters once, in
// the order of the forced list.
std::vector<const SkillDefinition*> SkillManager::DebugPool() const
{
    std::vector<const SkillDefinition*> pool;
    for (const SkillId id : debugForcedSkills) {
        const SkillDefinition* skill = GetDefinition(id);
        if (debugForceSkill && skill && std::ranges::find(pool, skill) == pool.end())
            pool.push_back(skill);
    }
    return pool;
}

std::vector<SkillOption> SkillManager::DrawSkillOptions(int count) const
{
    // A count of zero or less still asks for one option.
    count = std::max(1, count);
    std::vector<const SkillDefinition*> picks = DebugPool();
    // Forced skills replace the weighted draw completely: they skip the ownership filter of
    // OfferPool, and a short forced list is not topped up from it.
    if (picks.empty())
        picks = weights.Draw(OfferPool(), count);
    else
        KeepRandom(picks, count);

    std::vector<SkillOption> options;
    options.reserve(picks.size());
    for (const SkillDefinition* pick : picks)
        options.push_back(CreateOption(*pick));
    return options;
}

const SkillDefinition* SkillManager::DrawWeightedDefinition(const std::vector<const SkillDefinition*>& pool) const
{
    // Pick returns an index into the pool, so an empty pool has to be answered before it is
    // called.
    return pool.empty() ? nullptr : pool[weights.Pick(pool)];
}

SkillOption SkillManager::CreateOption(const SkillDefinition& definition)
{
    return definition.ToOption(definition.Description());
}

SkillOption SkillManager::CreateOptionForInventory(const SkillDefinition* definition)
{
    return definition ? definition->ToOption(DescribeSkill(*definition, 1)) : SkillOption();
}

// The behaviour found by skill id comes first, then the definition's own, and the plain
// description serves when there is neither.
std::string SkillManager::DescribeSkill(const SkillDefinition& definition, int stackCount)
{
    const SkillBehaviour* behaviour = TryGetBehaviour(definition.skillId);
    if (!behaviour)
        behaviour = definition.behaviour.Get();
    return behaviour ? behaviour->GetDescription({*this, definition}, stackCount) : definition.Description();
}

const SkillDefinition* SkillManager::FindOffered(SkillId id) const
{
    const SkillDefinition* definition = GetDefinition(id);
    if (!definition)
        Log::Warning("Skill definition for {} not found.", EnumName(id));
    return definition && HasBehaviourOrWarn(*definition) ? definition : nullptr;
}

bool SkillManager::TryApplySkill(const SkillOption& option)
{
    // The definition is checked before payment, so an unknown skill or one without a behaviour
    // costs nothing. The skill is applied only once the payment has gone through.
    const SkillDefinition* definition = FindOffered(option.id);
    if (!definition || !TryPayForOffer(option.cost))
        return false;
    ApplySkill(definition);
    return true;
}

bool SkillManager::TryApplySkillFree(const SkillOption& option)
{
    // The price is cleared on a copy, which leaves the caller's option unchanged, and the gift
    // then passes the same checks as a purchase.
    SkillOption gift = option;
    gift.cost = 0;
    return TryApplySkill(gift);
}

float SkillManager::CurrentPurchaseMultiplier()
{
    const auto engine = Instance();
    // Without an engine the multiplier is 1, which leaves prices as they are.
    return engine ? engine->stats.shopDiscountMultiplier : 1;
}

} // namespace tapgrove

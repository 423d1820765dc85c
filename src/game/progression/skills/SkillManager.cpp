/*
 * Keeps the skills a player owns and the copies in the backpack. Buying and selling change the
 * count first, then tell the skill's behaviour, then rebuild the combined effects. A skill has one
 * behaviour instance however many copies it has, so strength comes from the count. Owned, backpack
 * and disabled copies are counted separately, and the disabled ones are subtracted where effects
 * are counted. Restoring a save goes through the same path as buying, but rebuilds once at the
 * end.
 */
#include "game/progression/skills/SkillManager.h"

#include "engine/content/Fields.h"
#include "engine/platform/Input.h"
#include "game/progression/catalogue/SavedId.h"
#include "game/progression/shop/ShopManager.h"

namespace tapgrove {
namespace {

std::vector<SaveGameManager::IdCount> ToRecord(const SkillCounts& counts)
{
    std::vector<SaveGameManager::IdCount> record;
    for (const auto& [id, count] : counts.Entries())
        record.push_back({std::string(EnumName(id)), count});
    return record;
}

SkillCounts FromRecord(const std::vector<SaveGameManager::IdCount>& record)
{
    SkillCounts counts;
    for (const auto& [name, count] : record) {
        // Names that do not parse are dropped, a negative count becomes 0 and so leaves no entry,
        // and a name listed twice adds up.
        if (const auto id = ParseSavedId<SkillId>(name))
            counts.Add(*id, std::max(0, count));
    }
    return counts;
}

} // namespace

void SkillManager::Describe(Fields<SkillManager>& fields)
{
    fields.Add("minClickDamage", &SkillManager::minClickDamage);
    fields.Add("maxClickDamage", &SkillManager::maxClickDamage);
    fields.Add("criticalChance", &SkillManager::criticalChance);
    fields.Add("criticalDamageMultiplier", &SkillManager::criticalDamageMultiplier);
    fields.Add("skillDefinitions", &SkillManager::skillDefinitions);
    fields.Include(&SkillManager::weights);
    fields.Add("debugForceSkill", &SkillManager::debugForceSkill);
    fields.Add("debugForcedSkills", &SkillManager::debugForcedSkills);
}

void SkillManager::Validate()
{
    // Swapped before clamping, so that both numbers survive in order: 12 and -3 become -3 and 12,
    // then 0 and 12.
    if (maxClickDamage < minClickDamage)
        std::swap(minClickDamage, maxClickDamage);
    minClickDamage = std::max(0, minClickDamage);
    maxClickDamage = std::max(minClickDamage, maxClickDamage);
    criticalChance = Clamp01(criticalChance);
    criticalDamageMultiplier = std::max(1.0f, criticalDamageMultiplier);
    weights.ClampOrReset(DefaultWeights);
}

void SkillManager::OnCreate()
{
    // An instance that fails to claim the place builds no catalogue and passes on no stats.
    if (!ClaimInstance())
        return;
    catalogue.Build(skillDefinitions, [](const SkillDefinition&) { return true; });
    ApplyAggregatedStats();
}

void SkillManager::OnStart()
{
    // The click budget is created after the engine.
    ApplyNightRestoreSetting();
    RefreshClickCapBonuses();
}

void SkillManager::OnUpdate()
{
    if (!Input::WasKeyPressed(Key::T))
        return;
    for (const SkillOption& option : DrawSkillOptions(3)) {
        Log::Info("Option: {} - {} (Cost: {}, Sell: {}, Rarity: {})", EnumName(option.id), option.name, option.cost,
                  option.sellPrice, EnumName(option.rarity));
    }
}

SkillBehaviour* SkillManager::TryGetBehaviour(SkillId id) const
{
    for (const SkillInstance& skill : activeSkills) {
        if (skill.definition->skillId == id)
            return skill.behaviour.get();
    }
    return nullptr;
}

int SkillManager::GetOwnedCountPublic(SkillId id) const
{
    // Owning 3 with 1 disabled gives 2. The floor is needed because disabled copies are drawn from
    // the backpack counts, which are kept apart from the owned ones.
    return std::max(0, ownedSkillCounts.Of(id) - disabledSkillCountsCurrentWave.Of(id));
}

void SkillManager::ApplySkill(const SkillDefinition* definition)
{
    if (definition && AddCopies(*definition, 1))
        RebuildSkillEffects();
}

bool SkillManager::HasBehaviourOrWarn(const SkillDefinition& definition)
{
    if (!definition.behaviour)
        Log::Warning("Skill {} has no behaviour assigned.", EnumName(definition.skillId));
    return bool(definition.behaviour);
}

bool SkillManager::AddCopies(const SkillDefinition& definition, int count)
{
    // Checked before any count changes, so a refused skill leaves no trace.
    if (!HasBehaviourOrWarn(definition))
        return false;

    const SkillId id = definition.skillId;
    // Raised before the behaviour is told, because `OnStacksChanged` receives the new total and
    // not the amount added.
    ownedSkillCounts.Add(id, count);
    MarkPurchased(id);

    const SkillRuntimeContext context(*this, definition);
    if (SkillBehaviour* behaviour = TryGetBehaviour(id)) {
        behaviour->OnStacksChanged(context, ownedSkillCounts.Of(id));
    } else {
        // The clone keeps runtime state out of the shared definition. It is stored before
        // `OnAcquire`, so a lookup from there finds it. Five copies restored at once give a single
        // `OnAcquire`, with the count already at 5.
        activeSkills.push_back({&definition, definition.behaviour.Clone()});
        activeSkills.back().behaviour->OnAcquire(context);
    }
    return true;
}

bool SkillManager::TryRemoveSkill(const SkillOption& option, bool grantSellPrice)
{
    const SkillDefinition* definition = GetDefinition(option.id);
    SkillBehaviour* behaviour = TryGetBehaviour(option.id);
    if (!definition || !behaviour)
        return false;

    // Passes the count as it will be after the removal, since the owned count is lowered only on
    // the next line.
    DropExcessDisabledCopies(option.id, ownedSkillCounts.Of(option.id) - 1);
    ownedSkillCounts.Add(option.id, -1);
    const SkillRuntimeContext context(*this, *definition);
    if (const int left = ownedSkillCounts.Of(option.id); left > 0) {
        behaviour->OnStacksChanged(context, left);
    } else {
        // Told before the erase, which destroys the behaviour; the pointer must not be used after
        // it.
        behaviour->OnRemove(context);
        std::erase_if(activeSkills, [&](const SkillInstance& skill) { return skill.behaviour.get() == behaviour; });
        std::erase(purchasedSkills, option.id);
    }
    RebuildSkillEffects();

    // The refund is the price in the option passed in, not one read from the definition.
    if (const auto wallet = ShopManager::Instance(); wallet && grantSellPrice)
        wallet->AddCoins(option.sellPrice);
    return true;
}

bool SkillManager::IsPurchased(SkillId id) const
{
    return std::ranges::find(purchasedSkills, id) != purchasedSkills.end();
}

void SkillManager::MarkPurchased(SkillId id)
{
    if (!IsPurchased(id))
        purchasedSkills.push_back(id);
}

void SkillManager::RegisterInventorySkill(SkillId id)
{
    inventorySkillCounts.Add(id, 1);
    RefreshInventoryDamageBonus();
}

void SkillManager::UnregisterInventorySkill(SkillId id)
{
    inventorySkillCounts.Add(id, -1);
    // The count is already lowered here, so it is passed as it stands.
    DropExcessDisabledCopies(id, inventorySkillCounts.Of(id));
    RefreshInventoryDamageBonus();
}

void SkillManager::DropExcessDisabledCopies(SkillId id, int copiesLeft)
{
    if (const int disabled = disabledSkillCountsCurrentWave.Of(id); disabled > copiesLeft) {
        // All disabled copies of the skill are released, not just the excess: with 2 disabled and
        // 1 left, none stays disabled.
        disabledSkillCountsCurrentWave.Add(id, -disabled);
        RecountEffects();
    }
}

bool SkillManager::TryDisableRandomInventorySkillForCurrentWave()
{
    SkillCounts available = inventorySkillCounts;
    // Copies already disabled are taken out, and a skill with none left loses its entry, so an
    // empty list means there is nothing to choose.
    for (const auto& [id, count] : disabledSkillCountsCurrentWave.Entries())
        available.Add(id, -count);
    if (available.Entries().empty())
        return false;

    // Each copy has the same chance, so a skill with more copies is hit more often. With counts of
    // 2 and 3, a draw of 3 passes the first skill, leaves 1 and stops at the second.
    int copy = Random::Rules().Range(0, available.Total());
    auto chosen = available.Entries().begin();
    for (; copy >= chosen->count; ++chosen)
        copy -= chosen->count;

    disabledSkillCountsCurrentWave.Add(chosen->id, 1);
    Log::Info("Skill {} disabled for current wave.", EnumName(chosen->id));
    RecountEffects();
    return true;
}

SaveGameManager::SkillSaveData SkillManager::CaptureSaveData() const
{
    // Copies disabled for the wave are not recorded, so they work again after a load.
    SaveGameManager::SkillSaveData data{ToRecord(ownedSkillCounts), ToRecord(inventorySkillCounts), {}};
    for (const SkillId id : purchasedSkills)
        data.purchasedSkills.emplace_back(EnumName(id));
    return data;
}

void SkillManager::RestoreSaveData(const SaveGameManager::SkillSaveData& data)
{
    // The old behaviours are told while they and their definitions still exist, before the lists
    // are emptied.
    for (const SkillInstance& skill : activeSkills)
        skill.behaviour->OnRemove({*this, *skill.definition});
    activeSkills.clear();
    ownedSkillCounts.Clear();
    purchasedSkills.clear();
    disabledSkillCountsCurrentWave.Clear();

    // All copies of a skill come at once, so that no count in a file can make this slow.
    const SkillCounts owned = FromRecord(data.ownedSkills);
    for (const auto& [id, count] : owned.Entries()) {
        // A saved skill that is no longer in the catalogue is skipped.
        if (const SkillDefinition* definition = GetDefinition(id))
            AddCopies(*definition, count);
    }
    inventorySkillCounts = FromRecord(data.inventorySkills);
    // Adds to the marks that `AddCopies` has set, without duplicates, so a skill bought but not
    // among the owned ones keeps its mark.
    for (const std::string& name : data.purchasedSkills) {
        if (const auto id = ParseSavedId<SkillId>(name))
            MarkPurchased(*id);
    }
    RebuildSkillEffects();
}

} // namespace tapgrove

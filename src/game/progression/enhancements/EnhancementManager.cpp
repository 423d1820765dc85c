/*
 * Offers, sells, applies and saves enhancements. The catalogue is built once on creation; a draw
 * takes from it what is not owned, and a purchase pays before it applies the effect and records
 * the id. Amount effects leave a handler here, and the skills' rebuild event runs those handlers,
 * since a rebuild drops the bonuses added before. Restoring a save takes the same path as a
 * purchase, without the payment, and ends with a rebuild.
 */
#include "game/progression/enhancements/EnhancementManager.h"

#include "engine/content/Fields.h"
#include "game/progression/catalogue/SavedId.h"
#include "game/progression/skills/SkillManager.h"

namespace tapgrove {

void EnhancementManager::Describe(Fields<EnhancementManager>& fields)
{
    fields.Add("enhancementDefinitions", &EnhancementManager::enhancementDefinitions);
    fields.Include(&EnhancementManager::weights);
}

void EnhancementManager::OnCreate()
{
    if (!ClaimInstance())
        return;
    // The catalogue tests for a repeated id only against accepted entries, so one without an
    // effect does not block a later one with the same id.
    catalogue.Build(enhancementDefinitions, [](const EnhancementDefinition& enhancement) {
        if (!enhancement.effect)
            Log::Warning("Enhancement {} is missing effect behaviour.", EnumName(enhancement.enhancementId));
        return bool(enhancement.effect);
    });
}

void EnhancementManager::OnEnable()
{
    // The event is static and can outlive this manager, so OnDisable has to take the handler off
    // again.
    SkillManager::SkillEffectsRebuilt.Add(this, &EnhancementManager::HandleSkillEffectsRebuilt);
}

void EnhancementManager::OnDisable()
{
    SkillManager::SkillEffectsRebuilt.Remove(this);
}

bool EnhancementManager::HasEnhancement(EnhancementId id) const
{
    return std::ranges::find(acquiredEnhancements, id) != acquiredEnhancements.end();
}

std::vector<EnhancementOption> EnhancementManager::DrawEnhancementOptions(int count)
{
    std::vector<const EnhancementDefinition*> pool = catalogue.All();
    // The pool is a copy, so removing the owned ones leaves the catalogue whole.
    std::erase_if(pool, [this](const EnhancementDefinition* each) { return HasEnhancement(each->enhancementId); });

    std::vector<EnhancementOption> options;
    for (const EnhancementDefinition* pick : weights.Draw(std::move(pool), count))
        options.push_back(CreateOption(*pick));
    return options;
}

EnhancementOption EnhancementManager::CreateOption(const EnhancementDefinition& definition)
{
    return definition.ToOption(definition.effect ? definition.effect->GetDescription({*this, definition})
                                                 : definition.Description());
}

bool EnhancementManager::TryPurchaseEnhancement(const EnhancementOption& option)
{
    const EnhancementDefinition* definition = GetDefinition(option.id);
    if (!definition) {
        Log::Warning("Enhancement definition for {} not found.", EnumName(option.id));
        return false;
    }
    // Payment comes last because it spends coins: an enhancement that is already owned is turned
    // down before anything is charged.
    if (HasEnhancement(option.id) || !TryPayForOffer(option.cost))
        return false;
    ApplyEnhancement(definition);
    return true;
}

void EnhancementManager::ApplyEnhancement(const EnhancementDefinition* definition)
{
    // Ownership is tested here too, since restoring a save arrives without the purchase checks. A
    // name listed twice is applied once.
    if (!definition || !definition->effect || HasEnhancement(definition->enhancementId))
        return;
    definition->effect->OnAcquire({*this, *definition});
    acquiredEnhancements.push_back(definition->enhancementId);
    // Raised after the id is recorded, so listeners that ask HasEnhancement already get true.
    EnhancementsChanged.Raise();
}

void EnhancementManager::RegisterReapplyHandler(Action handler)
{
    reapplyHandlers.Add(std::move(handler));
}

void EnhancementManager::ReapplyAllEnhancements()
{
    // A rebuild must have come first, because handlers that add to a total would otherwise count
    // their amounts twice.
    reapplyHandlers.Raise();
}

SaveGameManager::EnhancementSaveData EnhancementManager::CaptureSaveData() const
{
    SaveGameManager::EnhancementSaveData data;
    for (const EnhancementId id : acquiredEnhancements)
        data.acquiredEnhancements.emplace_back(EnumName(id));
    return data;
}

void EnhancementManager::RestoreSaveData(const SaveGameManager::EnhancementSaveData& data)
{
    for (const std::string& name : data.acquiredEnhancements) {
        // A name or number that matches no id is skipped, and an id without a usable definition
        // ends in ApplyEnhancement's null check.
        if (const auto id = ParseSavedId<EnhancementId>(name))
            ApplyEnhancement(GetDefinition(*id));
    }
    // Acquiring has just added each bonus to whatever the skills held. The rebuild starts from
    // nothing and its event runs the handlers, so each bonus counts once.
    if (const auto skills = SkillManager::Instance())
        skills->RebuildSkillEffects();
}

} // namespace tapgrove

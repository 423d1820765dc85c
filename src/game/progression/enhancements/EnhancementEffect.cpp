/*
 * Effects of the enhancements, which pass their authored amount on to the skills or the backpack.
 * Acquiring an amount effect registers a handler with the manager and applies the effect at once;
 * after each rebuild of the skills the manager runs the handlers, which add the amounts again. An
 * effect that must apply only once overrides the acquiring step instead. The effects themselves
 * stay constant, and what they change is kept by the managers and panels they call.
 */
#include "game/progression/enhancements/EnhancementEffect.h"

#include "engine/content/Types.h"
#include "engine/scene/Scene.h"
#include "game/progression/backpack/SkillInventoryPanel.h"
#include "game/progression/enhancements/EnhancementManager.h"
#include "game/progression/enhancements/HealthCapacityReduceEnhanceBehaviour.h"
#include "game/progression/enhancements/PotionInventoryCapacityEnhanceBehaviour.h"
#include "game/progression/skills/SkillManager.h"

namespace tapgrove {
namespace {

struct HealthCapacityAllEnhanceBehaviour : AmountEnhancementEffect {
    using Self = HealthCapacityAllEnhanceBehaviour;
    // The constructor's number is the amount until authored data replaces it.
    HealthCapacityAllEnhanceBehaviour() : AmountEnhancementEffect(2) {}
    static void Describe(Fields<Self>& fields) { fields.Add("bonusAmount", &Self::amount).Min(0); }

    void OnReapply(const EnhancementRuntimeContext&) const override
    {
        if (const auto skills = EnhancementRuntimeContext::GetSkillManager()) {
            // The bonus is added before the refresh, so that the refresh works with the new total.
            skills->AddResourceHealthBonus(amount);
            skills->RefreshResourceHealthBonuses();
        }
    }
};

struct SlotEnhanceBehaviour : AmountEnhancementEffect {
    using Self = SlotEnhanceBehaviour;
    SlotEnhanceBehaviour() : AmountEnhancementEffect(1) {}
    static void Describe(Fields<Self>& fields) { fields.Add("slotIncrease", &Self::amount).Min(1); }

    /// Once only: the backpack keeps its slots through a rebuild.
    void OnAcquire(const EnhancementRuntimeContext&) const override
    {
        // The base version is not called, so no handler is registered. With one, an amount of 1
        // would have become 2 slots after the first rebuild. Without a panel in the scene nothing
        // is added, though the manager still records the enhancement as acquired.
        if (auto* backpack = Scene::Find<SkillInventoryPanel>())
            backpack->AddExtraSlots(amount);
    }
};

struct ClickCapacityEnhanceBehaviour : AmountEnhancementEffect {
    using Self = ClickCapacityEnhanceBehaviour;
    ClickCapacityEnhanceBehaviour() : AmountEnhancementEffect(3) {}
    static void Describe(Fields<Self>& fields) { fields.Add("capacityIncrease", &Self::amount).Min(1); }

    void OnReapply(const EnhancementRuntimeContext&) const override
    {
        // This adds to a total and does not set it, which is right only because a rebuild starts
        // that total from nothing: 3 on acquiring, and 3 again after a rebuild, not 6.
        if (const auto skills = EnhancementRuntimeContext::GetSkillManager())
            skills->AddClickCapBonus(amount);
    }
};

struct DamageCapacityEnhanceBehaviour : AmountEnhancementEffect {
    using Self = DamageCapacityEnhanceBehaviour;
    DamageCapacityEnhanceBehaviour() : AmountEnhancementEffect(10) {}
    static void Describe(Fields<Self>& fields) { fields.Add("flatDamageBonus", &Self::amount).Min(1); }

    void OnReapply(const EnhancementRuntimeContext&) const override
    {
        if (const auto skills = EnhancementRuntimeContext::GetSkillManager())
            skills->AddFlatDamageBonus(amount);
    }
};

} // namespace

std::string EnhancementEffect::GetDescription(const EnhancementRuntimeContext& context) const
{
    // There is no amount to fill in at this level, so placeholders in the text remain.
    return context.definition.Description();
}

void AmountEnhancementEffect::OnAcquire(const EnhancementRuntimeContext& context) const
{
    // The context may be kept here: the handler lapses with the manager, whose catalogue holds this effect.
    context.manager.RegisterReapplyHandler({&context.manager, [this, context] { OnReapply(context); }});
    // The handler waits for the next rebuild, so the first application has to be made here.
    OnReapply(context);
}

std::string AmountEnhancementEffect::GetDescription(const EnhancementRuntimeContext& context) const
{
    // The card shows the same number that the effect applies, so the text cannot drift from the
    // authored amount.
    return context.definition.GetDescriptionFormatted({amount});
}

void RegisterEnhancementEffects()
{
    // A new effect has to be added to this list before authored data can name it.
    Types::AddKinds<EnhancementEffect, HealthCapacityAllEnhanceBehaviour, SlotEnhanceBehaviour,
                    ClickCapacityEnhanceBehaviour, DamageCapacityEnhanceBehaviour, HealthCapacityReduceEnhanceBehaviour,
                    PotionInventoryCapacityEnhanceBehaviour>();
}

} // namespace tapgrove

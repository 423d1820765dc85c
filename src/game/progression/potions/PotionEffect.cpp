/*
 * Implements the potion effects: healing, wiping traits and putting humans to sleep. The effects
 * share one authored amount through Dose, which both drives Consume and fills the number in the
 * card's text, so the two cannot drift apart. RegisterPotionEffects makes the kinds known to the
 * type registry and has to run before authored data that names them is read.
 */
#include "game/progression/potions/PotionEffect.h"

#include "engine/content/Types.h"
#include "game/match/run/HumanManager.h"
#include "game/progression/potions/PotionDefinition.h"
#include "game/progression/skills/SkillManager.h"
#include "game/progression/skills/Targets.h"

namespace tapgrove {
namespace {

/// An effect of one authored amount, which is also its description's argument.
struct Dose : PotionEffect {
    explicit Dose(int amount) : amount(amount) {}

    std::string GetDescription(const PotionRuntimeContext& context, int) const override
    {
        return context.definition.GetDescriptionFormatted({amount});
    }

    int amount;
};

struct HealthRecoverAllPotionBehaviour : Dose {
    // The 1 stands when the authored data gives no healAmount.
    HealthRecoverAllPotionBehaviour() : Dose(1) {}
    static void Describe(Fields<HealthRecoverAllPotionBehaviour>& fields)
    {
        fields.Add("healAmount", &Dose::amount).Min(1);
    }

    void Consume(const PotionRuntimeContext&) const override
    {
        if (const auto skills = PotionRuntimeContext::GetSkillManager())
            skills->TryHealAllResources(amount);
    }
};

struct WipeTraitPotionBehaviour : Dose {
    WipeTraitPotionBehaviour() : Dose(2) {}
    static void Describe(Fields<WipeTraitPotionBehaviour>& fields) { fields.Add("humansPerUse", &Dose::amount).Min(1); }

    void Consume(const PotionRuntimeContext&) const override
    {
        WipeRandomTraits(PotionRuntimeContext::GetHumanManager(), amount);
    }
};

struct SleepPotionBehaviour : Dose {
    SleepPotionBehaviour() : Dose(2) {}
    static void Describe(Fields<SleepPotionBehaviour>& fields) { fields.Add("humansPerUse", &Dose::amount).Min(1); }

    void Consume(const PotionRuntimeContext&) const override
    {
        const auto skills = PotionRuntimeContext::GetSkillManager();
        if (!skills)
            return;
        // Humans who cannot be put to sleep are filtered out before the random choice, so they do
        // not use up any of the amount.
        SkillManager::Humans awake = LivingHumans(PotionRuntimeContext::GetHumanManager(), ForcedSleep::CanSleep);
        KeepRandom(awake, amount);
        // With an amount of 2 and five candidates, two are reserved; with one candidate, that one
        // is reserved and the rest of the amount lapses. With none, the full 2 is handed over as a
        // forced sleep for this wave.
        if (awake.empty())
            skills->AddOneTimeForcedSleepThisWave(amount);
        else
            skills->ReserveForcedSleepTargetsForCurrentWave(awake);
    }
};

} // namespace

// The default for an effect without a number to show: the plain description, with no arguments
// filled in.
std::string PotionEffect::GetDescription(const PotionRuntimeContext& context, int) const
{
    return context.definition.Description();
}

void RegisterPotionEffects()
{
    Types::AddKinds<PotionEffect, HealthRecoverAllPotionBehaviour, WipeTraitPotionBehaviour, SleepPotionBehaviour>();
}

} // namespace tapgrove

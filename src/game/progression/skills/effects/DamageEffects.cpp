// The skills that make a click hit harder.

#include "game/match/run/HumanManager.h"
#include "game/progression/skills/Targets.h"
#include "game/progression/skills/effects/EffectBodies.h"
#include "game/progression/skills/effects/SkillEffects.h"

namespace tapgrove {
namespace {

// Two copies at the default add 3 * 2 = 6 flat damage. No floor is given, so a negative authored
// amount would lower the damage.
struct BaseDamageSkillBehaviour : AmountPerCopy<"damageBonus", 3, &SkillManager::AddFlatDamageBonus> {};

// Further copies change nothing. There is no removal hook, as each rebuild starts with the unlock
// off.
struct FirstClickCritSkillBehaviour : Switch<&SkillManager::SetFirstClickCritUnlocked> {};

// Copies add up linearly: three at 0.15 give 0.45, shown as 45. The range limits a single copy,
// not the sum, so seven copies pass on 1.05.
struct CriticalChanceSkillBehaviour : SkillBehaviour {
    using Self = CriticalChanceSkillBehaviour;
    static void Describe(Fields<Self>& fields) { fields.Add("chanceBonus", &Self::chanceBonus).Range(0, 1); }

    void Build(const SkillRuntimeContext& context, int copies) override
    {
        context.manager.AddCriticalChanceBonus(Chance(copies));
    }
    FormatArgs DescriptionArguments(int copies) const override { return {TwoDecimals(Chance(copies) * 100)}; }
    float Chance(int copies) const { return chanceBonus * static_cast<float>(copies); }

    float chanceBonus = 0.15f;
};

// Copies multiply rather than add: three at the default of 2 give 2 * 2 * 2 = 8.
struct CriticalDamageSkillBehaviour : SkillBehaviour {
    using Self = CriticalDamageSkillBehaviour;
    static void Describe(Fields<Self>& fields) { fields.Add("multiplierPerStack", &Self::multiplierPerStack); }

    void Build(const SkillRuntimeContext& context, int copies) override
    {
        context.manager.MultiplyCriticalDamage(Factor(copies));
    }
    FormatArgs DescriptionArguments(int copies) const override { return {TwoDecimals(Factor(copies))}; }
    // A factor below 1 counts as 1, so this skill cannot weaken critical hits. The description
    // uses the same result and shows what is really applied.
    float Factor(int copies) const { return Compound(std::max(1.0f, multiplierPerStack), copies); }

    float multiplierPerStack = 2;
};

// The number of copies is ignored in both the effect and its text, so a second copy still means
// 1.5.
struct FirstWaveClickSkillBehaviour : SkillBehaviour {
    using Self = FirstWaveClickSkillBehaviour;
    static void Describe(Fields<Self>& fields) { fields.Add("firstClickBonus", &Self::firstClickBonus).Min(1); }

    void Build(const SkillRuntimeContext& context, int) override
    {
        context.manager.SetFirstWaveClickBonus(firstClickBonus);
    }
    FormatArgs DescriptionArguments(int) const override { return {TwoDecimals(firstClickBonus)}; }

    float firstClickBonus = 1.5f;
};

/// The running total lives in the owned copy of the effect: it outlasts rebuilds, and ends with the skill.
struct KillDamagePerKillSkillBehaviour : SkillBehaviour {
    using Self = KillDamagePerKillSkillBehaviour;
    static void Describe(Fields<Self>& fields) { fields.Add("damagePerKill", &Self::damagePerKill); }

    void Build(const SkillRuntimeContext& context, int) override
    {
        // A rebuild starts the stats from zero, so the whole total is put back here.
        context.manager.AddFlatDamageBonus(accumulatedBonus);
    }
    FormatArgs DescriptionArguments(int) const override { return {damagePerKill}; }

    void OnHumanKilled(const SkillRuntimeContext& context, HumanBase*) override
    {
        // A negative authored amount counts as 0, so a kill cannot reduce the damage.
        const int gain = std::max(0, damagePerKill);
        accumulatedBonus = SaturatingAdd(accumulatedBonus, gain);
        // Only the new gain is added, because the stats already hold the earlier kills. At 2 per
        // kill, three kills make 2 + 2 + 2 = 6; adding the running total each time would make 2 +
        // 4 + 6 = 12.
        context.manager.AddFlatDamageBonus(gain);
    }

    int damagePerKill = 2;
    int accumulatedBonus = 0;
};

// Works like the flat damage per kill: the total is kept in the effect, Build restores it after a
// reset, and each kill adds to the live stats in between.
struct KillCritChancePerKillSkillBehaviour : SkillBehaviour {
    using Self = KillCritChancePerKillSkillBehaviour;
    static void Describe(Fields<Self>& fields)
    {
        fields.Add("critChancePerKill", &Self::critChancePerKill).Range(0, 1);
    }

    void Build(const SkillRuntimeContext& context, int) override
    {
        context.manager.AddCriticalChanceBonus(accumulatedBonus);
    }
    FormatArgs DescriptionArguments(int) const override { return {TwoDecimals(critChancePerKill * 100)}; }

    void OnHumanKilled(const SkillRuntimeContext& context, HumanBase*) override
    {
        // The kept total stays within 0 to 1, so a rebuild never restores more than a chance of 1
        // from this effect.
        accumulatedBonus = Clamp01(accumulatedBonus + critChancePerKill);
        context.manager.AddCriticalChanceBonus(critChancePerKill);
    }

    float critChancePerKill = 0.01f;
    float accumulatedBonus = 0;
};

// Two powers are at work. Copies compound here, so two at 1.3 give 1.69;
// ResolveLowResourceDamageMultiplier then applies that factor once per low resource, so two low
// resources give about 2.86.
struct HealthLowDamageIncreaseBehaviour : SkillBehaviour {
    using Self = HealthLowDamageIncreaseBehaviour;

    static void Describe(Fields<Self>& fields)
    {
        fields.Add("threshold", &Self::threshold).Range(0, 1);
        fields.Add("bonusPerResource", &Self::bonusPerResource).Min(1);
    }

    void Build(const SkillRuntimeContext& context, int copies) override
    {
        context.manager.ConfigureLowResourceDamageMultiplier(Compound(bonusPerResource, copies), threshold);
    }

    FormatArgs DescriptionArguments(int) const override
    {
        // The text names the factor of a single copy, and the threshold as a percentage: 0.5 reads
        // as 50.
        return {TwoDecimals(bonusPerResource), TwoDecimals(threshold * 100)};
    }

    float threshold = 0.5f;
    float bonusPerResource = 1.3f;
};

/// Weakens every click, and has it hit everybody.
struct DamageAllBehaviour : SkillBehaviour {
    using Self = DamageAllBehaviour;
    static void Describe(Fields<Self>& fields) { fields.Add("damageMultiplierPerStack", &Self::multiplier).Min(0); }

    void Build(const SkillRuntimeContext& context, int copies) override
    {
        // Each copy weakens the click again: one leaves 0.5 of the damage, two leave 0.25.
        context.manager.AddDamageMultiplier(Compound(multiplier, copies));
    }
    FormatArgs DescriptionArguments(int copies) const override { return {TwoDecimals(Compound(multiplier, copies))}; }

    void OnClickPerformed(const SkillRuntimeContext& context, HumanBase& target, int, bool) override
    {
        SkillManager::Humans others = LivingHumans(SkillRuntimeContext::GetHumanManager());
        // The click itself has dealt with the target, so it is taken out to avoid a second hit.
        // Nothing happens here if the target is no longer among the living.
        std::erase(others, &target);
        // Behaviours are left out so that the simulated hits do not set off click effects such as
        // this one again.
        context.manager.SimulateClickOnHumans(others, /*ambientVfx=*/false, /*includeBehaviours=*/false,
                                              /*applyFirstHitToWholeGroup=*/true, /*useClickSnapshotIfAvailable=*/true);
    }

    float multiplier = 0.5f;
};

struct MechanicInventoryAmountBehaviour : SkillBehaviour {
    using Self = MechanicInventoryAmountBehaviour;

    static void Describe(Fields<Self>& fields)
    {
        fields.Add("requiredInventoryCount", &Self::requiredInventoryCount).Min(1);
        fields.Add("baseMultiplier", &Self::baseMultiplier).Min(1);
    }

    void Build(const SkillRuntimeContext& context, int copies) override
    {
        // The factor and the copies are handed over separately and not compounded here, unlike in
        // the effects above.
        context.manager.ConfigureInventoryDamageBonus(requiredInventoryCount, baseMultiplier, copies);
    }

    FormatArgs DescriptionArguments(int) const override
    {
        return {TwoDecimals(baseMultiplier), requiredInventoryCount};
    }

    int requiredInventoryCount = 5;
    float baseMultiplier = 1.3f;
};

} // namespace

// The effects sit in an unnamed namespace, so no other source file can name them. A new effect in
// this file has to be added to this list to be registered.
void RegisterDamageEffects()
{
    Types::AddKinds<SkillBehaviour, BaseDamageSkillBehaviour, FirstClickCritSkillBehaviour,
                    CriticalChanceSkillBehaviour, CriticalDamageSkillBehaviour, FirstWaveClickSkillBehaviour,
                    KillDamagePerKillSkillBehaviour, KillCritChancePerKillSkillBehaviour,
                    HealthLowDamageIncreaseBehaviour, DamageAllBehaviour, MechanicInventoryAmountBehaviour>();
}

} // namespace tapgrove

// The skills that trouble the humans without costing a click.

#include "game/progression/skills/effects/EffectBodies.h"
#include "game/progression/skills/effects/SkillEffects.h"

namespace tapgrove {
namespace {

// The floor of 0 turns a negative authored amount into no effect: -2 with three copies gives 0,
// not -6.
struct DamageTreeFirstWaveBehaviour : AmountPerCopy<"treeDamage", 1, &SkillManager::AddWaveTreeDamage, 0> {};
struct MechanicSleepFirstWaveBehaviour
    : AmountPerCopy<"sleepCountPerStack", 1, &SkillManager::AddForcedSleepPerWave, 0> {};
// The floor of 1 makes every copy count for at least one human, here and in the trait skill below:
// an authored 0 with three copies still gives 3.
struct MechanicWipeArmorBehaviour : AmountPerCopy<"humansPerStack", 1, &SkillManager::SetWipeArmorStacks, 1> {};
struct MechanicWipeTraitBehaviour : AmountPerCopy<"humansPerStack", 1, &SkillManager::SetWipeTraitPerWave, 1> {};

struct SecondTurnWaveDamageSkillBehaviour : SkillBehaviour {
    using Self = SecondTurnWaveDamageSkillBehaviour;
    static void Describe(Fields<Self>& fields) { fields.Add("damage", &Self::damage); }

    void Build(const SkillRuntimeContext& context, int) override
    {
        // The copies are ignored, so owning more than one does not raise the damage.
        context.manager.ConfigureSecondTurnWaveDamage(damage);
    }
    FormatArgs DescriptionArguments(int) const override { return {damage}; }

    int damage = 15;
};

// The chance grows by the same step with each copy: two at 0.3 give 0.6, shown as 60. Only the
// single step is limited to the range 0 to 1, so four copies pass on 1.2.
struct KillWithBerryBehaviour : SkillBehaviour {
    using Self = KillWithBerryBehaviour;
    static void Describe(Fields<Self>& fields) { fields.Add("killChancePerStack", &Self::perCopy).Range(0, 1); }

    void Build(const SkillRuntimeContext& context, int copies) override
    {
        context.manager.AddBerryKillChance(Chance(copies));
    }
    FormatArgs DescriptionArguments(int copies) const override { return {OneDecimal(Chance(copies) * 100)}; }
    float Chance(int copies) const { return perCopy * static_cast<float>(copies); }

    float perCopy = 0.3f;
};

struct DamageMissMineralBehaviour : SkillBehaviour {
    using Self = DamageMissMineralBehaviour;
    // Limits the total over all copies, while the field's range limits one copy. Minerals
    // therefore keep some chance to do harm however many copies are owned.
    static constexpr float MaxTotalMissChance = 0.8f;
    static void Describe(Fields<Self>& fields) { fields.Add("missChancePerStack", &Self::perCopy).Range(0, 1); }

    void Build(const SkillRuntimeContext& context, int copies) override
    {
        context.manager.AddMineralMissChance(Chance(copies));
    }
    FormatArgs DescriptionArguments(int copies) const override { return {OneDecimal(Chance(copies) * 100)}; }
    // Two copies at 0.3 give 0.6; three would give 0.9 and are held at 0.8. Build and the
    // description share this result, so the text shows the capped 80.
    float Chance(int copies) const { return std::min(MaxTotalMissChance, perCopy * static_cast<float>(copies)); }

    float perCopy = 0.3f;
};

} // namespace

// Lists the effects by type because their unnamed namespace hides them from other source files;
// one left out would not be registered here.
void RegisterHindranceEffects()
{
    Types::AddKinds<SkillBehaviour, DamageTreeFirstWaveBehaviour, MechanicSleepFirstWaveBehaviour,
                    MechanicWipeArmorBehaviour, MechanicWipeTraitBehaviour, SecondTurnWaveDamageSkillBehaviour,
                    KillWithBerryBehaviour, DamageMissMineralBehaviour>();
}

} // namespace tapgrove

// The skills that strengthen, heal and shield the resources.

#include "game/progression/skills/effects/EffectBodies.h"
#include "game/progression/skills/effects/SkillEffects.h"

namespace tapgrove {
namespace {

// This struct and the next four hold no code, just template arguments, so a change to how an
// amount is worked out belongs in AmountPerCopy and reaches all five.
struct HealthCapacitySkillBehaviour : AmountPerCopy<"healthPerStack", 5, &SkillManager::AddResourceHealthBonus, 0> {};
struct HealthRecoverShopBehaviour : AmountPerCopy<"healPerEntry", 1, &SkillManager::AddShopHealOnOpen, 0> {};
struct HealthRecoverClickBehaviour : AmountPerCopy<"healPerClick", 1, &SkillManager::AddResourceClickHeal, 0> {};
struct HealthRecoverKillBehaviour : AmountPerCopy<"capacityPerKill", 1, &SkillManager::AddKillCapacityPerKill, 0> {};
struct HealthRecoverAllBehaviour : AmountPerCopy<"healPerNight", 1, &SkillManager::AddNightResourceHeal, 0> {};

struct HealthRecoverCapacityBehaviour : Switch<&SkillManager::SetResourceHealCapacityEnabled> {
    using Self = HealthRecoverCapacityBehaviour;
    static void Describe(Fields<Self>& fields) { fields.Add("descriptionPercent", &Self::descriptionPercent); }

    // The copy count has no name because it is not used: the text is the same for one copy as for
    // three.
    FormatArgs DescriptionArguments(int) const override { return {TwoDecimals(descriptionPercent)}; }

    /// For the text alone: the capacity always grows by all that was restored.
    float descriptionPercent = 100;
};

struct HealthDeathPreventBehaviour : SkillBehaviour {
    // The copy count plays no part in the unlock; it is needed only by the description below.
    void Build(const SkillRuntimeContext& context, int) override { context.manager.UnlockResourceDeathPrevention(); }
    FormatArgs DescriptionArguments(int copies) const override { return {copies}; }
};

} // namespace

void RegisterLandEffects()
{
    // The structs sit in an unnamed namespace, so no other file can register them. A new effect
    // written here has to join this list as well.
    Types::AddKinds<SkillBehaviour, HealthCapacitySkillBehaviour, HealthRecoverShopBehaviour,
                    HealthRecoverClickBehaviour, HealthRecoverKillBehaviour, HealthRecoverAllBehaviour,
                    HealthRecoverCapacityBehaviour, HealthDeathPreventBehaviour>();
}

} // namespace tapgrove

// The skills that bring more clicks and more coins.

#include "game/progression/skills/effects/EffectBodies.h"
#include "game/progression/skills/effects/SkillEffects.h"

namespace tapgrove {
namespace {

struct NightRestoreSkillBehaviour : AmountPerCopy<"restoreBonus", 1, &SkillManager::AddNightRestoreBonus> {};
struct KillRestoreSkillBehaviour : AmountPerCopy<"restorePerKill", 1, &SkillManager::AddKillRestoreBonus> {};
struct ClickCapSkillBehaviour : AmountPerCopy<"capIncrease", 1, &SkillManager::AddClickCapBonus> {};
struct ClickCapacityBossBehaviour : AmountPerCopy<"bonusPerStack", 4, &SkillManager::AddBossWaveClickCapBonus, 0> {};

struct ClickCarryOverSkillBehaviour : Switch<&SkillManager::SetClickCarryOverEnabled> {
    /// A rebuild keeps the banked clicks; only this drops them.
    void OnRemove(const SkillRuntimeContext& context) override { context.manager.SetClickCarryOverEnabled(false); }
};

struct KillCoinSkillBehaviour : AmountPerCopy<"coinPerKill", 1, &SkillManager::SetKillCoinBonus> {};
struct HurtCoinSkillBehaviour : AmountPerCopy<"reward", 1, &SkillManager::ConfigureHurtCoin> {};
struct CritCoinSkillBehaviour : AmountPerCopy<"reward", 2, &SkillManager::ConfigureCritCoin> {};

struct ShopDiscountSkillBehaviour : SkillBehaviour {
    using Self = ShopDiscountSkillBehaviour;
    static void Describe(Fields<Self>& fields) { fields.Add("multiplier", &Self::multiplier).Range(0, 1); }

    void Build(const SkillRuntimeContext& context, int) override { context.manager.ConfigureShopDiscount(multiplier); }

    /// A text may name the tenths that are left to pay, or the per cent taken off.
    FormatArgs DescriptionArguments(int) const override
    {
        return {TwoDecimals(multiplier * 10), OneDecimal((1 - multiplier) * 100)};
    }

    float multiplier = 0.8f;
};

} // namespace

void RegisterBudgetEffects()
{
    Types::AddKinds<SkillBehaviour, NightRestoreSkillBehaviour, KillRestoreSkillBehaviour, ClickCapSkillBehaviour,
                    ClickCapacityBossBehaviour, ClickCarryOverSkillBehaviour, KillCoinSkillBehaviour,
                    HurtCoinSkillBehaviour, CritCoinSkillBehaviour, ShopDiscountSkillBehaviour>();
}

} // namespace tapgrove

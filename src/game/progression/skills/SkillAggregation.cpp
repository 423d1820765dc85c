// The skill engine's aggregate: how effects and the weapon add to it, and how it is rebuilt and passed on.

#include "engine/core/ScopeExit.h"
#include "game/match/input/ClickManager.h"
#include "game/progression/shop/ShopManager.h"
#include "game/progression/skills/SkillManager.h"
#include "game/units/resources/IResourceHealthBonusListener.h"

#include <cmath>

namespace tapgrove {
namespace {

/// Moves a total either way, but never below 0.
void Adjust(int& total, int amount)
{
    total = std::max(0, SaturatingAdd(total, amount));
}

/// Only ever raises a total.
void Raise(int& total, int amount)
{
    Adjust(total, std::max(0, amount));
}

} // namespace

// Like most setters here, it stores its share first and then asks for the totals to be passed on.
// During a rebuild that request does nothing, so many effects can add up before anything outside
// hears of it.
void SkillManager::AddFlatDamageBonus(int amount)
{
    if (amount == 0)
        return;
    stats.flatDamageModifier = SaturatingAdd(stats.flatDamageModifier, amount);
    ApplyAggregatedStats();
}

void SkillManager::AddDamageMultiplier(float factor)
{
    // A factor of 0 would erase the damage for good, since later factors multiply the same
    // product.
    if (factor <= 0)
        return;
    stats.baseDamageMultiplier *= factor;
    NotifyDamageStatsChanged();
}

void SkillManager::AddCriticalChanceBonus(float amount)
{
    if (Approximately(amount, 0))
        return;
    stats.bonusCriticalChance += amount;
    ApplyAggregatedStats();
}

void SkillManager::MultiplyCriticalDamage(float factor)
{
    if (factor <= 0)
        return;
    stats.criticalDamageMultiplierFactor *= factor;
    ApplyAggregatedStats();
}

void SkillManager::SetFirstWaveClickBonus(float factor)
{
    stats.firstClickBonusMultiplier = std::max(1.0f, factor);
    // A bonus still waiting for its click must not outlive the effect that gave it.
    if (!HasFirstClickBonus())
        pending.bonus = false;
}

void SkillManager::ConfigureLowResourceDamageMultiplier(float perResource, float threshold)
{
    // The floor of 1 means a low resource can raise the damage but not reduce it.
    stats.lowResourceDamageMultiplierPerResource = std::max(1.0f, perResource);
    stats.lowResourceDamageThreshold = Clamp01(threshold);
    NotifyDamageStatsChanged();
}

void SkillManager::ConfigureInventoryDamageBonus(int requiredCount, float multiplierPerStack, int stackCount)
{
    stats.inventoryBonusRequiredCount = std::max(0, requiredCount);
    stats.inventoryBonusMultiplierPerStack = std::max(1.0f, multiplierPerStack);
    stats.inventoryBonusStackCount = std::max(0, stackCount);
    RefreshInventoryDamageBonus();
}

void SkillManager::AddClickCapBonus(int amount)
{
    Adjust(stats.clickCapBonus, amount);
    RefreshClickCapBonuses();
}

void SkillManager::AddBossWaveClickCapBonus(int amount)
{
    Adjust(stats.bossWaveClickCapBonus, amount);
    RefreshClickCapBonuses();
}

void SkillManager::AddNightRestoreBonus(int amount)
{
    // Unlike the click caps, this total may go below 0 and then lowers the restored amount.
    stats.bonusNightRestore = SaturatingAdd(stats.bonusNightRestore, amount);
    ApplyNightRestoreSetting();
}

void SkillManager::AddKillRestoreBonus(int amount)
{
    Adjust(stats.bonusClickRestoreOnKill, amount);
}

void SkillManager::SetClickCarryOverEnabled(bool enable)
{
    stats.clickCarryOverUnlocked = enable;
    // Switching it off also forfeits clicks already put aside.
    if (!enable)
        pendingCarryOverClicks = 0;
}

void SkillManager::SetKillCoinBonus(int coins)
{
    stats.skillKillCoinBonus = std::max(0, coins);
    RefreshKillCoinBonus();
}

void SkillManager::ConfigureShopDiscount(float multiplier)
{
    stats.shopDiscountMultiplier = Clamp01(multiplier);
    PushShopDiscount();
}

void SkillManager::AddResourceHealthBonus(int amount)
{
    Adjust(stats.resourceHealthBonus, amount);
}

void SkillManager::AddShopHealOnOpen(int amount)
{
    Adjust(stats.shopHealOnOpen, amount);
}

void SkillManager::AddResourceClickHeal(int amount)
{
    Raise(stats.resourceClickHealAmount, amount);
}

void SkillManager::AddKillCapacityPerKill(int amount)
{
    Raise(stats.healCapacityPerKill, amount);
}

void SkillManager::AddNightResourceHeal(int amount)
{
    Raise(stats.nightResourceHealAmount, amount);
}

void SkillManager::AddMineralMissChance(float chance)
{
    // The sum is clamped, not just the share: 0.7 and 0.5 make 1.
    stats.missMineralChance = Clamp01(stats.missMineralChance + chance);
}

void SkillManager::ConfigureSecondTurnWaveDamage(int damage)
{
    // A value of 0 or less clears the damage but leaves the armed flag as it is.
    stats.secondTurnWaveDamageAmount = std::max(0, damage);
    if (damage > 0)
        secondTurnWaveDamageArmed = true;
}

void SkillManager::AddWaveTreeDamage(int amount)
{
    Raise(stats.waveTreeDamage, amount);
}

void SkillManager::AddBerryKillChance(float chance)
{
    stats.berryKillChance = Clamp01(stats.berryKillChance + chance);
}

void SkillManager::AddForcedSleepPerWave(int amount)
{
    Raise(stats.forcedSleepPerWave, amount);
    // The wave's quota follows the new total while the selection is still open. Once the sleepers
    // are chosen, a later gain waits for a reset.
    if (amount > 0 && !sleep.selected)
        sleep.waveQuota = stats.forcedSleepPerWave;
}

void SkillManager::SetWipeArmorStacks(int humans)
{
    stats.wipeArmorStacks = std::max(0, humans);
    // A wipe already scheduled is called off together with its effect.
    if (humans <= 0)
        pendingWaveArmorWipeRoutine.Stop();
}

void SkillManager::SetWipeTraitPerWave(int humans)
{
    stats.wipeTraitPerWave = std::max(0, humans);
    if (humans <= 0)
        pendingWaveTraitWipeRoutine.Stop();
}

void SkillManager::OverrideBaseClickDamage(int min, int max)
{
    minClickDamage = std::max(0, min);
    // The maximum never falls below the minimum: 5 and 3 become 5 to 5.
    maxClickDamage = std::max(minClickDamage, max);
    ApplyAggregatedStats();
}

void SkillManager::SetWeaponKillCoinBonus(int coins)
{
    weapon.killCoinBonus = std::max(0, coins);
    RefreshKillCoinBonus();
}

void SkillManager::SetWeaponCriticalChanceBonus(float chance)
{
    weapon.criticalChanceBonus = Clamp01(chance);
    ApplyAggregatedStats();
}

void SkillManager::SetWeaponCriticalMultiplierOverride(float multiplier)
{
    weapon.criticalMultiplierOverride = std::max(0.0f, multiplier);
    ApplyAggregatedStats();
}

// The full rebuild, which also starts the per-wave state afresh. `RecountEffects` is the gentler
// way: it sums the effects again but keeps what has been spent.
void SkillManager::RebuildSkillEffects()
{
    // The copy must be taken before the reset, because `AddUpEffects` compares with it to see
    // which first-hit effects are new.
    const SkillStats before = stats;
    ResetAggregatedStats();
    AddUpEffects(before);
    PassOnAggregate();
}

void SkillManager::ResetAggregatedStats()
{
    stats = {};
    sleep.waveQuota = 0;
    // Allows another selection. The potions' one-time quota and the reservations are left alone.
    sleep.selected = false;
    StopWipes();
    RefreshKillCoinBonus();
}

void SkillManager::RecountEffects()
{
    // Building the effects writes to these two as well, so their values are saved first and put
    // back below. Otherwise a recount in mid-wave could arm damage that had already been spent.
    const bool damageWasArmed = secondTurnWaveDamageArmed;
    const int unspentSleepQuota = sleep.waveQuota;
    const SkillStats before = std::exchange(stats, {});
    AddUpEffects(before);

    secondTurnWaveDamageArmed = damageWasArmed;
    // The quota may shrink but not grow: 2 unspent with a new total of 1 gives 1, with a new total
    // of 3 it stays 2, and a spent quota stays 0.
    sleep.waveQuota = std::min(unspentSleepQuota, stats.forcedSleepPerWave);
    // Each resource is told by how much the bonus fell, before the new bonus is passed on below. A
    // drop from 5 to 3 gives 2; a rise from 3 to 5 gives -2.
    for (const auto& resource : resources)
        resource->SuspendResourceHealthBonus(before.resourceHealthBonus - stats.resourceHealthBonus);
    PassOnAggregate();
}

void SkillManager::AddUpEffects(const SkillStats& before)
{
    // While this is set, the functions that push values to other systems return early. The scope
    // guard clears it on every way out, even if an effect throws.
    aggregating = true;
    const ScopeExit finish([this] { aggregating = false; });
    ForEachEffect([this](SkillBehaviour& behaviour, const SkillRuntimeContext& context) {
        behaviour.Build(context, GetOwnedCountPublic(context.definition.skillId));
    });
    // A first-hit effect that has just come is ready at once; one that was used stays used.
    pending.bonus = HasFirstClickBonus() && (pending.bonus || before.firstClickBonusMultiplier <= 1);
    pending.critical = stats.firstClickCritUnlocked && (pending.critical || !before.firstClickCritUnlocked);
    // Raised while the flag is still set, so shares that listeners add now are summed quietly and
    // go out with the rest in `PassOnAggregate`.
    SkillEffectsRebuilt.Raise();
}

// Must run after `AddUpEffects` has returned and the flag is down, or most of these calls would do
// nothing.
void SkillManager::PassOnAggregate()
{
    RefreshKillCoinBonus();
    ApplyNightRestoreSetting();
    RefreshResourceHealthBonuses();
    ApplyAggregatedStats();
}

void SkillManager::ApplyAggregatedStats()
{
    if (aggregating)
        return;
    RefreshClickCapBonuses();
    PushShopDiscount();
    PurchaseMultiplierChanged.Raise();
    NotifyDamageStatsChanged();
}

void SkillManager::ApplyNightRestoreSetting()
{
    const auto clicks = ClickManager::Instance();
    if (aggregating || !clicks)
        return;
    // The base is read once, before the first write. Reading it again would count the bonus twice:
    // a base of 10 with a bonus of 2 would become 12, then 14.
    if (!baseNightRestoreAmount)
        baseNightRestoreAmount = clicks->NightRestoreAmount();
    clicks->SetNightRestoreAmount(SaturatingAdd(*baseNightRestoreAmount, stats.bonusNightRestore));
}

void SkillManager::RefreshClickCapBonuses()
{
    // With bonuses of 2 and 3 the cap rises by 5 in a boss wave and by 2 otherwise, so this has to
    // run again when `bossWaveActive` changes.
    if (const auto clicks = ClickManager::Instance(); clicks && !aggregating)
        clicks->SetAdditionalClickCap(
            SaturatingAdd(stats.clickCapBonus, bossWaveActive ? stats.bossWaveClickCapBonus : 0));
}

void SkillManager::PushShopDiscount() const
{
    if (const auto wallet = ShopManager::Instance(); wallet && !aggregating)
        wallet->SetPurchaseMultiplier(stats.shopDiscountMultiplier);
}

void SkillManager::RefreshInventoryDamageBonus()
{
    // Too few items mean 0 stacks, and any factor to the power of 0 is 1, so the bonus vanishes.
    // With enough items, a factor of 1.1 and 2 stacks give 1.21.
    const int stacks =
        GetTotalInventoryCount() >= stats.inventoryBonusRequiredCount ? stats.inventoryBonusStackCount : 0;
    const float bonus = std::pow(stats.inventoryBonusMultiplierPerStack, static_cast<float>(stacks));
    // `std::exchange` stores the new bonus and returns the old one, so the value is updated even
    // when the change is too small to announce.
    if (!Approximately(bonus, std::exchange(stats.inventoryDamageBonus, bonus)))
        NotifyDamageStatsChanged();
}

void SkillManager::RefreshKillCoinBonus()
{
    // Weapon and skill shares are kept apart, so that resetting the skills' aggregate leaves the
    // weapon's coins in place.
    killCoinBonus = SaturatingAdd(weapon.killCoinBonus, stats.skillKillCoinBonus);
}

void SkillManager::NotifyDamageStatsChanged()
{
    // Checking for listeners first avoids working out a snapshot that nobody would receive.
    if (!aggregating && ClickDamageStatsChanged.HasListeners())
        ClickDamageStatsChanged.Raise(GetNextClickDamageSnapshot());
}

} // namespace tapgrove

// What the skill engine does at each moment of a wave.

#include "game/match/input/ClickManager.h"
#include "game/match/run/HumanManager.h"
#include "game/match/waves/WaveManager.h"
#include "game/progression/shop/ShopManager.h"
#include "game/progression/skills/SkillManager.h"
#include "game/progression/skills/Targets.h"
#include "game/units/humans/HumanBase.h"
#include "game/units/resources/IResourceHealthBonusListener.h"

namespace tapgrove {
namespace {

const WaveManager* Waves()
{
    const auto run = HumanManager::Instance();
    return run ? run->GetWaveManager() : nullptr;
}

// Without a wave manager the answer is yes, so that a routine waiting on this goes on instead of
// waiting forever.
bool HasWaveSpawned()
{
    const WaveManager* waves = Waves();
    return !waves || !waves->IsSpawning();
}

bool IsBossWave()
{
    const WaveManager* waves = Waves();
    return waves && waves->IsBossWaveActive();
}

} // namespace

void SkillManager::HandleWaveAboutToSpawn()
{
    // With nothing disabled the effects are already right, and the recount is spared.
    if (disabledSkillCountsCurrentWave.Entries().empty())
        return;
    disabledSkillCountsCurrentWave.Clear();
    RecountEffects();
}

void SkillManager::HandleWaveStarted()
{
    // Armed before the preview below, which reads the pending bonus. A new turn arms the bonus
    // again but not the critical.
    pending = {HasFirstClickBonus(), stats.firstClickCritUnlocked};
    secondTurnWaveDamageArmed = stats.secondTurnWaveDamageAmount > 0;

    // The tree is hit at once, while the humans' share waits in a routine until they have spawned.
    if (stats.waveTreeDamage > 0) {
        DamageRandomTree(stats.waveTreeDamage);
        const ClickDamageSnapshot next = GetNextClickDamageSnapshot();
        if (const int damage = next.IsValid() ? next.preCritMax : MaxClickDamage(); damage > 0)
            Restart(pendingWaveHumanDamageRoutine, DamageAllOnceSpawned(damage));
    }

    // The boss flag, the sleep quota and the click caps are set before the effects run, so that
    // `OnWaveStarted` finds the state of the new wave.
    bossWaveActive = IsBossWave();
    sleep.waveQuota = stats.forcedSleepPerWave;
    sleep.selected = false;
    RefreshClickCapBonuses();
    ForEachEffect(
        [](SkillBehaviour& behaviour, const SkillRuntimeContext& context) { behaviour.OnWaveStarted(context); });

    // Wipes only start here; they act once the spawning is over, since there may be nobody to wipe
    // yet.
    if (stats.wipeArmorStacks > 0)
        Restart(pendingWaveArmorWipeRoutine, WipeOnceSpawned(&SkillManager::ExecuteWaveArmorWipe));
    if (stats.wipeTraitPerWave > 0)
        Restart(pendingWaveTraitWipeRoutine, WipeOnceSpawned(&SkillManager::ExecuteWaveTraitWipe));
    NotifyDamageStatsChanged();
}

void SkillManager::HandleWaveContinued()
{
    // Only what follows from the kind of wave is worked out again. First hits, sleep quota and
    // wave damage are not armed, and `OnWaveStarted` is not called.
    bossWaveActive = IsBossWave();
    RefreshClickCapBonuses();
}

int SkillManager::ResolveClickResetTarget(int baseTarget)
{
    // The bank is emptied even when the carry-over is not unlocked, so old clicks cannot turn up
    // later. A base of 10 with 3 banked clicks gives 13.
    const int bank = std::exchange(pendingCarryOverClicks, 0);
    return stats.clickCarryOverUnlocked && bank > 0 ? std::max(0, SaturatingAdd(baseTarget, bank)) : baseTarget;
}

void SkillManager::TryApplyEndActionWaveDamage()
{
    const int damage = stats.secondTurnWaveDamageAmount;
    // The exchange disarms on the first call, so the damage falls once for each arming, whatever
    // the number of turns in the wave.
    if (!std::exchange(secondTurnWaveDamageArmed, false) || damage <= 0)
        return;
    for (const Ref<HumanBase>& human : LivingHumans(HumanManager::Instance())) {
        // The list was made before the first hit, so a human may have died or gone since.
        if (human && !human->IsDead())
            human->TakeDamage(damage);
    }
}

void SkillManager::HandleTurnStarted()
{
    WakeResources();
    // The first-click bonus returns every turn, before the effects and listeners below look at it.
    pending.bonus = HasFirstClickBonus();
    ForEachEffect(
        [](SkillBehaviour& behaviour, const SkillRuntimeContext& context) { behaviour.OnTurnStarted(context); });
    NotifyDamageStatsChanged();
}

void SkillManager::HandleHumanKilled(HumanBase* victim)
{
    ForEachEffect([victim](SkillBehaviour& behaviour, const SkillRuntimeContext& context) {
        behaviour.OnHumanKilled(context, victim);
    });

    if (const auto clicks = ClickManager::Instance(); clicks && stats.bonusClickRestoreOnKill > 0) {
        clicks->AddClicks(stats.bonusClickRestoreOnKill);
        Log::Info("Kill restore bonus: {}", stats.bonusClickRestoreOnKill);
    }
    if (const auto wallet = ShopManager::Instance())
        wallet->EnqueueCoinReward(victim, killCoinBonus);
    if (stats.healCapacityPerKill > 0) {
        // The pick can be null, in which case the heal is dropped.
        if (IResourceHealthBonusListener* resource = PickHealableResource())
            resource->HealResource(stats.healCapacityPerKill);
    }
}

void SkillManager::HandleWaveCleared()
{
    // Cleared before the caps are refreshed, so that they no longer count this as a boss wave.
    bossWaveActive = false;
    sleep = {};
    // A wipe still waiting for its spawn would otherwise strike the next wave.
    StopWipes();
    RefreshClickCapBonuses();

    // Added to the bank, not put in its place; `ResolveClickResetTarget` empties it at the refill.
    if (const auto clicks = ClickManager::Instance(); clicks && stats.clickCarryOverUnlocked)
        pendingCarryOverClicks = SaturatingAdd(pendingCarryOverClicks, clicks->Remaining());
}

void SkillManager::ExecuteWaveArmorWipe(HumanManager* humanManager)
{
    // Humans without armor are left out before the random choice, so no pick is wasted: with 2 to
    // wipe and 5 armored humans, 2 of those 5 lose all their armor.
    Humans armored = LivingHumans(humanManager, [](const HumanBase* human) { return human->GetArmorValue() > 0; });
    KeepRandom(armored, stats.wipeArmorStacks);
    for (const Ref<HumanBase>& human : armored)
        human->SetArmorValue(0);
}

void SkillManager::ExecuteWaveTraitWipe(HumanManager* humanManager)
{
    WipeRandomTraits(humanManager, stats.wipeTraitPerWave);
}

void SkillManager::DamageAllHumans(int damage)
{
    if (damage > 0) {
        SimulateClickOnHumans(LivingHumans(HumanManager::Instance()), /*ambientVfx=*/true, /*includeBehaviours=*/false,
                              /*applyFirstHitToWholeGroup=*/true, /*useClickSnapshotIfAvailable=*/false);
    }
}

Routine SkillManager::DamageAllOnceSpawned(int damage)
{
    // Without a wave manager the wait below ends immediately, so two frames stand in for the
    // spawning.
    if (!Waves()) {
        co_await NextFrame();
        co_await NextFrame();
    }
    co_await Until(HasWaveSpawned);
    DamageAllHumans(damage);
}

// Both wipes share this wait through the member pointer. The human manager is looked up after the
// waits, not before, so the wipe gets the current one.
Routine SkillManager::WipeOnceSpawned(void (SkillManager::*wipe)(HumanManager*))
{
    co_await Until(HasWaveSpawned);
    // The last human gets its traits, and with them its armor, in its first frame.
    co_await NextFrame();
    (this->*wipe)(HumanManager::Instance());
}

void SkillManager::Restart(RoutineHandle& handle, Routine routine)
{
    // Stopping the old routine first keeps at most one pending for each handle.
    handle.Stop();
    handle = StartRoutine(std::move(routine));
}

void SkillManager::StopWipes()
{
    pendingWaveArmorWipeRoutine.Stop();
    pendingWaveTraitWipeRoutine.Stop();
}

} // namespace tapgrove

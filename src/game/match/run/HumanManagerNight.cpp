// The end of a turn, and the night in which the humans work.

#include "game/match/input/ClickManager.h"
#include "game/match/run/HumanManager.h"
#include "game/progression/skills/SkillManager.h"
#include "game/units/humans/HumanBase.h"

namespace tapgrove {

// A press is refused while interactions are locked, while a wave spawns, or once the turn has been
// ended for this wave. The skill damage comes before any lock, because the clear check gives up
// while interactionLocked is set.
void HumanManager::TriggerEndActions()
{
    if (interactionLocked)
        return Log::Info("End actions already in progress.");
    if (IsWaveSpawning())
        return Log::Info("Cannot trigger end actions while a wave is spawning.");
    if (endActionTriggeredThisWave)
        return Log::Info("End actions already resolved for this wave.");

    if (const Ref<SkillManager> skills = SkillManager::Instance())
        skills->TryApplyEndActionWaveDamage();
    // That damage cleared the wave, and the shop or the next wave has taken over.
    if (interactionLocked)
        return;

    // Still set after the night if a sleeper is away, so the turn cannot be ended again until that
    // one returns, leaves the field or is pruned.
    endActionTriggeredThisWave = true;
    activeEndActionRoutine = StartRoutine(RunNight());
}

Routine HumanManager::RunNight()
{
    interactionLocked = true;

    const Ref<SkillManager> skills = SkillManager::Instance();
    std::vector<Ref<HumanBase>> sleepers;
    if (skills)
        sleepers = skills->SelectForcedSleepTargetsForEndAction(alive);
    for (const Ref<HumanBase>& sleeper : sleepers) {
        if (sleeper)
            sleeper->ForceSleepAndReturn();
    }

    const auto reservedPositions = std::make_shared<ReservedSpots>();
    // Every end action is started before the first is awaited, so they run side by side and the
    // night lasts as long as the slowest.
    std::vector<RoutineHandle> endActions;
    ForEachLivingHuman([&](HumanBase& human) {
        if (std::find(sleepers.begin(), sleepers.end(), &human) == sleepers.end())
            endActions.push_back(StartRoutine(human.PerformEndAction(reservedPositions)));
    });
    for (const RoutineHandle& endAction : endActions)
        co_await endAction;

    if (const Ref<ClickManager> clicks = ClickManager::Instance())
        clicks->RestoreAfterNight();
    if (skills) {
        skills->HandleTurnStarted();
        skills->ResetForcedSleepForNextEndAction();
    }
    StartPlayerTurn();
    // Deaths in the night found interactionLocked set and their clear check returned early, so the
    // check is repeated here.
    TryHandleWaveClearedWithSlowMotion();
    AllowEndTurnUnlessSleeperIsAway();
}

void HumanManager::NotifyForcedSleepQueued(HumanBase* human)
{
    // Each sleeper is listed once, so one return is enough to take it off.
    if (human && std::find(forcedSleepPending.begin(), forcedSleepPending.end(), human) == forcedSleepPending.end())
        forcedSleepPending.push_back(human);
}

void HumanManager::NotifyForcedSleepReturned(HumanBase* human)
{
    if (std::erase(forcedSleepPending, human) > 0)
        AllowEndTurnUnlessSleeperIsAway();
}

void HumanManager::AllowEndTurnUnlessSleeperIsAway()
{
    if (forcedSleepPending.empty())
        endActionTriggeredThisWave = false;
}

// Drops the sleepers without waiting for them: a new wave, a new round or a loaded game starts
// with the end turn free.
void HumanManager::ResetEndTurn()
{
    forcedSleepPending.clear();
    endActionTriggeredThisWave = false;
}

} // namespace tapgrove

// Rounds, their bonuses, and the two ends of a run.

#include "engine/scene/Scene.h"
#include "game/match/TrackingData.h"
#include "game/match/run/HumanManager.h"
#include "game/match/waves/WaveManager.h"
#include "game/presentation/panels/GameResultPanelController.h"
#include "game/units/humans/HumanBase.h"
#include "game/units/traits/RoundBonusTracker.h"
#include "game/units/traits/TraitManager.h"

namespace tapgrove {

void HumanManager::ApplyRoundSettings(int roundIndex, bool preserveWaveProgress)
{
    // Any index is accepted: with three rounds, 5 becomes 2 and -1 becomes 0. With no rounds the
    // inner minimum is -1, the index ends at 0, and settings below is null.
    currentRoundIndex = std::max(0, std::min(roundIndex, static_cast<int>(rounds.size()) - 1));
    const RoundSettings* settings = rounds.empty() ? nullptr : &rounds[currentRoundIndex];
    if (WaveManager* waves = GetWaveManager())
        waves->ApplyRoundSettings(settings, preserveWaveProgress);
    if (const Ref<TraitManager> traits = TraitManager::Instance())
        traits->ApplyRoundSettings(settings);

    // Only a round begun afresh announces its chapter and restarts the day count; a restored one
    // keeps both as they were.
    roundIntroPending = !preserveWaveProgress;
    if (!preserveWaveProgress)
        dayCounter = 0;
    UpdateRoundBonus();
    Log::Info("Configured round {}.", CurrentRound());
    Log::Info("wave number is {}", WavesSpawned());
}

// The bonus is the sum over all rounds up to the current one, with negative entries counted as 0:
// 5, -2 and 10 give 15 in the third round. It is rebuilt from zero, so repeated calls do not pile
// up.
void HumanManager::UpdateRoundBonus()
{
    currentRoundMaxHPBonus = 0;
    currentRoundArmorBonus = 0;
    for (int i = 0; i <= currentRoundIndex && i < static_cast<int>(rounds.size()); ++i) {
        currentRoundMaxHPBonus = SaturatingAdd(currentRoundMaxHPBonus, std::max(0, rounds[i].roundMaxHPBonus));
        currentRoundArmorBonus = SaturatingAdd(currentRoundArmorBonus, std::max(0, rounds[i].roundArmorBonus));
    }
    ForEachLivingHuman([this](HumanBase& human) { ApplyRoundBonus(human); });
}

void HumanManager::ApplyRoundBonus(HumanBase& human) const
{
    if (currentRoundMaxHPBonus > 0 || currentRoundArmorBonus > 0)
        human.Owner().GetOrAdd<RoundBonusTracker>().ApplyBonuses(currentRoundMaxHPBonus, currentRoundArmorBonus);
}

void HumanManager::HandleRoundCompleted()
{
    roundsCompleted = std::max(roundsCompleted, CurrentRound());
    if (CurrentRound() < static_cast<int>(rounds.size())) {
        ApplyRoundSettings(currentRoundIndex + 1, false);
        // With humans still on the field or a spawn under way, the new round is configured but its
        // first wave is not queued here.
        if (HasLivingHumans() || IsWaveSpawning())
            return;
        ResetEndTurn();
        if (autoSpawnAllowed)
            TryQueueWaveSpawn(true);
        return;
    }

    // Running out of rounds is a win only when enough are completed: two rounds with a target of 3
    // end in the log line alone.
    if (roundsCompleted < victoryRoundTarget)
        return Log::Info("No further rounds configured.");
    Log::Info("Victory! All rounds completed.");
    GameResultPanelController* panel = ResultPanel();
    if (!panel || resultShown)
        return;
    resultShown = true;
    panel->ShowWin();
    TrackingData::LogLevelEvent(TrackingData::EventName::level_win, WavesSpawned());
}

void HumanManager::HandleAllResourcesDepleted()
{
    // The nodes also go when the scene does, and that is no loss.
    if (resultShown || Scene::IsUnloading())
        return;
    // Set before the panel opens, so a second call does nothing, and FinishWaveClear sees the run
    // as over.
    resultShown = true;
    if (GameResultPanelController* panel = ResultPanel())
        panel->ShowLose();
    Log::Info("Lose");
    TrackingData::LogLevelEvent(TrackingData::EventName::level_lose, WavesSpawned());
}

GameResultPanelController* HumanManager::ResultPanel() const
{
    return resultPanelController ? resultPanelController : GameResultPanelController::Instance();
}

} // namespace tapgrove

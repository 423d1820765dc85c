#pragma once

#include "engine/content/Assets.h"
#include "engine/core/Callback.h"
#include "engine/scene/SceneSingleton.h"
#include "game/match/save/SaveRecords.h"
#include "game/match/waves/RoundSettings.h"

namespace tapgrove {

class BeginPanelController;
class BossEnhancementRewardPanel;
class ChapterBannerController;
class DayBannerController;
class GameResultPanelController;
class HumanBase;
class TapTutorialUI;
class WaveManager;

/// The run controller. It knows who lives on the field, and leads a run through its waves, nights and rounds to the
/// win or the loss. Each group of operations below has a source file of its own.
class HumanManager : public SceneSingleton<HumanManager> {
public:
    /// Told whether a wave was spawned.
    using SpawnCallback = Callback<void(bool)>;

    static void Describe(Fields<HumanManager>& fields);
    /// Also finds one that has not been created yet.
    static Ref<HumanManager> Instance();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnLateUpdate() override;

    WaveManager* GetWaveManager() const;
    /// No clicks, no end turn and no next wave.
    bool IsInteractionLocked() const { return interactionLocked; }
    bool IsWaveSpawning() const;
    static bool IsShopOpen();

    // The humans on the field.

    /// Unless a saved game is being applied, the newcomer gets the stockpile and round bonuses and the penalty.
    void RegisterHuman(HumanBase* human);
    void UnregisterHuman(HumanBase* human);
    static void SafeNotifyHumanDied(HumanBase* human);
    void NotifyHumanDied(HumanBase* human);
    void NotifyManualCriticalHit(HumanBase* source);
    /// Works on a snapshot, so `action` may kill and register humans.
    void ForEachLivingHuman(const std::function<void(HumanBase&)>& action) const;
    bool HasLivingHumans() const;
    Vec2 GetSpawnPositionNearCamp() const;

    // Waves.

    /// Plays the banners, then spawns. While a spawn is under way or a choice is awaited it is refused, and
    /// `onCompleted` is not called.
    bool TryQueueWaveSpawn(bool resetClicksAfterSpawn, SpawnCallback onCompleted = {});
    void AdvanceWaveFromButton();
    /// From a granted `TryQueueWaveSpawn` until the wave has begun and the clicks are refilled.
    bool IsWaveSpawnFlowRunning() const { return waveSpawnFlowRunning; }
    /// The field is clear, and its slow motion has not finished.
    bool IsWaveClearPending() const { return waveClearSlowMotionPending; }

    // The night.

    bool IsNight() const { return bool(activeEndActionRoutine); }
    void TriggerEndActions();
    void NotifyForcedSleepQueued(HumanBase* human);
    void NotifyForcedSleepReturned(HumanBase* human);

    // Rounds.

    int CurrentRound() const { return currentRoundIndex + 1; }
    int RoundsCompleted() const { return roundsCompleted; }
    bool IsResultShown() const { return resultShown; }
    void ApplyRoundSettings(int roundIndex, bool preserveWaveProgress);
    void HandleRoundCompleted();
    void HandleAllResourcesDepleted();

    // The saved game.

    std::vector<HumanState> CaptureHumanStates() const;
    void ApplySaveData(const HumanData& humanData, const std::optional<WaveData>& waveData,
                       const std::vector<HumanState>& humans);

private:
    Routine StartRun();
    Routine ShowBeginPanel();
    void SpawnFirstWave();
    void StartPlayerTurn();
    /// A saved game waits to be applied, or is being applied.
    bool IsLoading() const;
    int WavesSpawned() const;

    void PruneHumans();
    void ShowTapHintOnce(HumanBase& human);

    Routine RunWaveSpawnFlow(bool resetClicksAfterSpawn, SpawnCallback onCompleted);
    Routine PlayChapterBannerIfPending();
    Routine PlayLocked(Routine banner);
    bool SpawnWave();
    void TryHandleWaveClearedWithSlowMotion();
    void FinishWaveClear();
    void TryOfferSkillChoice();
    void CompleteShopSequence();

    Routine RunNight();
    void AllowEndTurnUnlessSleeperIsAway();
    void ResetEndTurn();

    void UpdateRoundBonus();
    void ApplyRoundBonus(HumanBase& human) const;
    GameResultPanelController* ResultPanel() const;

    void RemoveAllHumans();
    void RestoreHuman(const HumanState& state);
    void FinishRestoring();

    Ref<WaveManager> waveManager;
    std::vector<RoundSettings> rounds{1};
    int victoryRoundTarget = 1;
    Ref<BeginPanelController> beginPanelController;
    Ref<BossEnhancementRewardPanel> bossEnhancementRewardPanel;
    Ref<ChapterBannerController> chapterBannerController;
    Ref<DayBannerController> dayBannerController;
    Ref<GameResultPanelController> resultPanelController;
    float nonTargetCriticalBubbleChance = 0.2f;
    Template<TapTutorialUI> _tutTemplate;

    std::vector<Ref<HumanBase>> alive;
    /// Sent to sleep by a skill or a potion, and not back yet.
    std::vector<Ref<HumanBase>> forcedSleepPending;
    RoutineHandle activeEndActionRoutine;

    bool interactionLocked = false;
    /// The begin panel, the shop or the boss reward is open.
    bool waitingForSkillChoice = false;
    bool endActionTriggeredThisWave = false;
    bool waveSpawnFlowRunning = false;
    bool waveClearSlowMotionPending = false;
    /// An empty field stays empty after the last wave; this keeps it from counting as a new clear in every frame.
    bool waveClearHandled = false;

    int currentRoundIndex = 0;
    int roundsCompleted = 0;
    int currentRoundMaxHPBonus = 0;
    int currentRoundArmorBonus = 0;
    int dayCounter = 0;
    bool roundIntroPending = false;
    bool resultShown = false;

    /// False while the scene waits for a saved game.
    bool autoSpawnAllowed = true;
    bool restoringState = false;
    bool restoredFromSave = false;
};

} // namespace tapgrove

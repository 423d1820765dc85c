/*
 * Starts a run and opens its first turn. `OnCreate` claims the shared instance and notes whether a
 * save is waiting; `StartRun` waits for loading to end, leaves a restored run alone and otherwise
 * shows the begin panel. The panel's callback queues the first wave, whose own callback starts the
 * player's turn. From then on, late updates look for a cleared wave.
 */
#include "game/match/run/HumanManager.h"

#include "engine/content/Fields.h"
#include "engine/scene/Scene.h"
#include "game/match/TrackingData.h"
#include "game/match/run/TurnCycleEvents.h"
#include "game/match/save/SaveGameManager.h"
#include "game/match/waves/WaveManager.h"
#include "game/presentation/hud/ChapterBannerController.h"
#include "game/presentation/hud/DayBannerController.h"
#include "game/presentation/panels/GameResultPanelController.h"
#include "game/presentation/tooltips/TapTutorialUI.h"
#include "game/progression/shop/BeginPanelController.h"
#include "game/progression/shop/BossEnhancementRewardPanel.h"
#include "game/progression/shop/ShopManager.h"
#include "game/units/resources/ResourceRetaskManager.h"

namespace tapgrove {

void HumanManager::Describe(Fields<HumanManager>& fields)
{
    fields.Add("waveManager", &HumanManager::waveManager);
    fields.Add("rounds", &HumanManager::rounds);
    fields.Add("victoryRoundTarget", &HumanManager::victoryRoundTarget).Min(1);
    fields.Add("beginPanelController", &HumanManager::beginPanelController);
    fields.Add("bossEnhancementRewardPanel", &HumanManager::bossEnhancementRewardPanel);
    fields.Add("chapterBannerController", &HumanManager::chapterBannerController);
    fields.Add("dayBannerController", &HumanManager::dayBannerController);
    fields.Add("resultPanelController", &HumanManager::resultPanelController);
    fields.Add("nonTargetCriticalBubbleChance", &HumanManager::nonTargetCriticalBubbleChance).Range(0, 1);
    fields.Add("_tutTemplate", &HumanManager::_tutTemplate);
}

Ref<HumanManager> HumanManager::Instance()
{
    // While no instance is claimed, the scene is searched, so a caller may get a manager that has
    // not claimed the place.
    const Ref<HumanManager> created = SceneSingleton::Instance();
    return created ? created.Get() : Scene::Find<HumanManager>(Search::All);
}

void HumanManager::OnCreate()
{
    // A manager that fails to claim the instance neither subscribes nor logs a level start.
    if (!ClaimInstance())
        return;
    // Noted now because `StartRun` resumes only when no load is pending, and by then the question
    // could no longer be answered.
    autoSpawnAllowed = !SaveGameManager::IsLoadPending();
    ResourceRetaskManager::AllResourcesDepleted.Add(this, &HumanManager::HandleAllResourcesDepleted);
    TrackingData::LogLevelEvent(TrackingData::EventName::level_start, WavesSpawned());
}

void HumanManager::OnEnable()
{
    if (!SceneSingleton::Instance())
        TakeOverInstance();
}

void HumanManager::OnStart()
{
    StartRoutine(StartRun());
}

void HumanManager::OnLateUpdate()
{
    // A human can vanish without a death report, and a wave can place nobody.
    PruneHumans();
    // Before the first wave the field is empty too, and must not pass for a cleared one.
    if (WavesSpawned() > 0 && !IsShopOpen())
        TryHandleWaveClearedWithSlowMotion();
}

WaveManager* HumanManager::GetWaveManager() const
{
    return waveManager ? waveManager.Get() : Owner().Get<WaveManager>();
}

bool HumanManager::IsWaveSpawning() const
{
    const WaveManager* waves = GetWaveManager();
    return waves && waves->IsSpawning();
}

int HumanManager::WavesSpawned() const
{
    const WaveManager* waves = GetWaveManager();
    return waves ? waves->WavesSpawned() : 0;
}

bool HumanManager::IsLoading() const
{
    return restoringState || SaveGameManager::IsLoadPending();
}

bool HumanManager::IsShopOpen()
{
    const ShopManager* shop = ShopManager::Instance();
    return shop && shop->IsShopOpen();
}

Routine HumanManager::StartRun()
{
    co_await NextFrame();
    co_await Until([this] { return !IsLoading(); });
    // A restored run keeps its rounds; going on would set them back to 0 and could open the begin
    // panel.
    if (restoredFromSave)
        co_return;

    roundsCompleted = 0;
    ApplyRoundSettings(0, false);
    // Humans already on the field mean that no first wave is needed.
    if (autoSpawnAllowed && !HasLivingHumans())
        co_await ShowBeginPanel();
}

Routine HumanManager::ShowBeginPanel()
{
    if (!beginPanelController) {
        Log::Info("Break");
        co_return;
    }
    co_await PlayChapterBannerIfPending();
    // The lock is set before the panel shows, and holds through the choice and the spawning until
    // `StartPlayerTurn` lifts it.
    interactionLocked = true;
    waitingForSkillChoice = true;
    beginPanelController->Show({this, &HumanManager::SpawnFirstWave});
}

void HumanManager::SpawnFirstWave()
{
    waitingForSkillChoice = false;
    // The callback's flag is ignored, so the turn starts either way. The check for a cleared wave
    // follows at once, in case nobody was placed.
    const auto startFirstTurn = [this](bool) {
        StartPlayerTurn();
        TryHandleWaveClearedWithSlowMotion();
    };
    TryQueueWaveSpawn(true, {this, startFirstTurn});
}

void HumanManager::StartPlayerTurn()
{
    // Unlocked before the event is raised, so its listeners already find the run open to input.
    interactionLocked = false;
    TurnCycleEvents::RaisePlayerTurnStarted();
}

} // namespace tapgrove

// From one wave to the next: the banners, the spawn, the clear, and the shop or reward that follows it.

#include "engine/core/ScopeExit.h"
#include "game/match/input/ClickManager.h"
#include "game/match/run/HumanManager.h"
#include "game/match/run/SlowMotionManager.h"
#include "game/match/run/TurnCycleEvents.h"
#include "game/match/waves/WaveManager.h"
#include "game/presentation/hud/ChapterBannerController.h"
#include "game/presentation/hud/DayBannerController.h"
#include "game/progression/enhancements/EnhancementManager.h"
#include "game/progression/offers/EnhancementChoiceUI.h"
#include "game/progression/offers/PotionChoiceUI.h"
#include "game/progression/offers/SkillChoiceUI.h"
#include "game/progression/potions/PotionManager.h"
#include "game/progression/shop/BossEnhancementRewardPanel.h"
#include "game/progression/shop/ShopManager.h"
#include "game/progression/skills/SkillManager.h"
#include "game/units/traits/TraitManager.h"

namespace tapgrove {
namespace {

// A manager counts only together with its own screen, and one such pair is enough.
bool HasChoiceScreen()
{
    return (SkillManager::Instance() && SkillChoiceUI::Instance()) ||
           (PotionManager::Instance() && PotionChoiceUI::Instance()) ||
           (EnhancementManager::Instance() && EnhancementChoiceUI::Instance());
}

HumanManager::SpawnCallback LogUnlessSpawned(std::string_view text)
{
    // The text is kept as a view and may be read after the banners, so it must outlive the
    // callback, as a string literal does.
    return HumanManager::SpawnCallback::Unbound([text](bool spawned) {
        if (!spawned)
            Log::Write(Log::Level::Info, text);
    });
}

} // namespace

void HumanManager::AdvanceWaveFromButton()
{
    // A wave called during the slow motion would spawn behind the shop.
    if (interactionLocked || waveClearSlowMotionPending)
        return Log::Info("Interactions are currently locked.");
    if (IsWaveSpawning())
        return Log::Info("Wave is already spawning.");

    const SpawnCallback report = LogUnlessSpawned("All waves have already spawned.");
    const WaveManager* waves = GetWaveManager();
    if (!TryQueueWaveSpawn(true, report) && waves && !waves->HasMoreWaves())
        report(false);
}

// There are three outcomes. A refusal returns false and stays silent; with no wave left,
// onCompleted gets false at once, before the return; otherwise the flow starts and onCompleted
// hears the result when it ends.
bool HumanManager::TryQueueWaveSpawn(bool resetClicksAfterSpawn, SpawnCallback onCompleted)
{
    if (waveSpawnFlowRunning || waitingForSkillChoice || IsShopOpen() || IsWaveSpawning())
        return false;

    const WaveManager* waves = GetWaveManager();
    if (!waves)
        Log::Warning("HumanManager is missing a WaveManager reference.");
    if (!waves || !waves->HasMoreWaves()) {
        onCompleted(false);
        return false;
    }
    StartRoutine(RunWaveSpawnFlow(resetClicksAfterSpawn, std::move(onCompleted)));
    return true;
}

Routine HumanManager::RunWaveSpawnFlow(bool resetClicksAfterSpawn, SpawnCallback onCompleted)
{
    waveSpawnFlowRunning = true;
    // Clears the flag however the routine is left; while it is set, further spawns are refused and
    // the clear check returns early.
    const ScopeExit finish([this] { waveSpawnFlowRunning = false; });

    co_await PlayChapterBannerIfPending();
    // Worked out before the spawn raises the wave count. With a day count of 3 and four waves
    // spawned this is day 5; dayCounter takes it only if the wave really spawns, so a failed spawn
    // uses up no day.
    const int day = std::max(dayCounter, WavesSpawned()) + 1;
    if (dayBannerController && !IsLoading())
        co_await PlayLocked(dayBannerController->PlayDaySequence(day));

    const bool spawned = SpawnWave();
    if (spawned) {
        if (const Ref<ClickManager> clicks = ClickManager::Instance(); clicks && resetClicksAfterSpawn)
            clicks->ResetClicks();
        dayCounter = day;
    }
    onCompleted(spawned);
}

Routine HumanManager::PlayChapterBannerIfPending()
{
    if (!roundIntroPending || IsLoading())
        co_return;
    // Cleared even when there is no banner controller, so a round is announced at most once.
    // During a load the early return keeps it pending.
    roundIntroPending = false;
    if (!chapterBannerController)
        co_return;
    const WaveManager* waves = GetWaveManager();
    std::string bossName = waves ? waves->ActiveBossName() : std::string();
    co_await PlayLocked(chapterBannerController->PlayChapterSequence(CurrentRound(), std::move(bossName)));
}

Routine HumanManager::PlayLocked(Routine banner)
{
    // The earlier state is put back instead of plain false, so a banner played under an existing
    // lock does not release it.
    const bool wasLocked = std::exchange(interactionLocked, true);
    co_await banner;
    interactionLocked = wasLocked;
}

bool HumanManager::SpawnWave()
{
    WaveManager* waves = GetWaveManager();
    // Asked again although TryQueueWaveSpawn already did, because the banners have taken time in
    // between.
    if (!waves || !waves->HasMoreWaves())
        return false;

    const Ref<SkillManager> skills = SkillManager::Instance();
    if (skills)
        skills->HandleWaveAboutToSpawn();
    // Traits last one wave.
    if (const Ref<TraitManager> traits = TraitManager::Instance())
        ForEachLivingHuman([&](HumanBase& human) { traits->AssignRandomTraits(&human, true); });
    Log::Info("Wave {} begins.", waves->WavesSpawned() + 1);
    if (!waves->SpawnNextWave(*this))
        return false;

    // From here on the wave has humans of its own, so an empty field counts as a new clear. This
    // and the turn reset wait for a successful spawn, or a failed one would bring the old clear up
    // again.
    waveClearHandled = false;
    ResetEndTurn();
    TurnCycleEvents::RaiseWaveCycleReset();
    TurnCycleEvents::RaiseHumanTurnStarted();
    if (skills)
        skills->HandleWaveStarted();
    return true;
}

// Called after a death, after the night and after a load, and acts only when nothing is locked,
// loading, spawning or alive. A call turned away here is not remembered, so whoever lifts a lock
// has to check again.
void HumanManager::TryHandleWaveClearedWithSlowMotion()
{
    if (waveClearHandled || interactionLocked || waitingForSkillChoice || waveSpawnFlowRunning || IsLoading() ||
        HasLivingHumans() || IsWaveSpawning())
        return;

    if (const WaveManager* waves = GetWaveManager(); waves && waves->IsRoundComplete())
        Log::Info("Victory! All scripted invaders are defeated.");
    // Set before the slow motion starts, so further calls during it do not begin a second clear.
    waveClearHandled = true;
    waveClearSlowMotionPending = true;
    // Without a slow motion manager the clear is finished at once, and the run goes on.
    if (const Ref<SlowMotionManager> slowMotion = SlowMotionManager::Instance())
        slowMotion->TriggerSlowMotion({this, &HumanManager::FinishWaveClear});
    else
        FinishWaveClear();
}

void HumanManager::FinishWaveClear()
{
    waveClearSlowMotionPending = false;
    if (const Ref<SkillManager> skills = SkillManager::Instance())
        skills->HandleWaveCleared();
    Log::Info("Wave cleared, initiating slow motion.");
    // A run that was lost with its last human opens no shop behind the result.
    if (!resultShown)
        TryOfferSkillChoice();
}

// Leads from a cleared wave to the next: straight on where no shop is due, else through the boss
// reward or the shop. With no wave manager, or neither a choice screen nor a reward panel, it does
// nothing.
void HumanManager::TryOfferSkillChoice()
{
    const WaveManager* waves = GetWaveManager();
    if (!waves || !(HasChoiceScreen() || bossEnhancementRewardPanel))
        return;

    if (!waves->ShouldOfferShop(waves->WavesSpawned())) {
        StartPlayerTurn();
        TryQueueWaveSpawn(true, LogUnlessSpawned("All waves completed."));
        return;
    }

    // Both flags hold while the panel is open: the first blocks clicks and the end turn, the
    // second makes TryQueueWaveSpawn refuse. The panel gets CompleteShopSequence as its callback
    // to end the wait.
    interactionLocked = true;
    waitingForSkillChoice = true;
    const Action complete{this, &HumanManager::CompleteShopSequence};
    if (waves->IsBossWaveActive()) {
        if (bossEnhancementRewardPanel)
            return bossEnhancementRewardPanel->Show(complete);
        Log::Warning("Boss enhancement reward panel is missing. Skipping boss reward flow.");
    } else {
        if (const Ref<ShopManager> shop = ShopManager::Instance())
            return shop->OpenShop(complete);
        Log::Warning("ShopManager instance is missing. Skipping shop flow.");
    }
    // Reached only when the panel or shop that was due is missing. Finishing directly keeps the
    // run from staying locked with nothing on screen to close.
    CompleteShopSequence();
}

void HumanManager::CompleteShopSequence()
{
    // Must come before the spawn below, which is refused while a choice is awaited.
    waitingForSkillChoice = false;
    StartPlayerTurn();
    // This is where a round ends. When its last wave is cleared, TryQueueWaveSpawn finds none left
    // and calls this at once with false, before any spawn flow has started, so
    // HandleRoundCompleted can queue the first wave of the next round.
    const auto endRoundUnlessSpawned = [this](bool spawned) {
        if (spawned)
            return;
        if (const WaveManager* waves = GetWaveManager(); waves && waves->IsRoundComplete())
            HandleRoundCompleted();
        else
            Log::Info("All waves completed.");
    };
    TryQueueWaveSpawn(true, {this, endRoundUnlessSpawned});
}

} // namespace tapgrove

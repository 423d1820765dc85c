/*
 * Plays whole runs on the small fixture and follows them from wave to clear, shop, boss, next
 * round, win or loss. Tests call the run controller as its buttons and events would, let time
 * pass, and compare counters with log lines. The log is kept across Restart, so a test that loops
 * over cases either empties it first or counts the lines of all its passes together. Static events
 * reach the test through listeners tied to the run.
 */
#include "SmallRun.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scene.h"
#include "game/match/run/TurnCycleEvents.h"
#include "game/presentation/tooltips/TapTutorialUI.h"
#include "game/progression/shop/ShopManager.h"
#include "game/units/overlays/HumanThoughtBubble.h"
#include "game/units/resources/ResourceRetaskManager.h"
#include "game/units/traits/TraitContainer.h"

namespace tapgrove {
namespace {

using RunFlow = SmallRun;

// Logged once for each clear that is handled, so counting it shows a clear that was doubled or
// lost. It is not yet written 0.3 seconds after the last death.
constexpr std::string_view Cleared = "Wave cleared, initiating slow motion.";
constexpr std::string_view TwoPlainWaves = R"([{"waveSizes": [2, 1], "traitCountWeights": [1]}])";

TEST_F(RunFlow, WavesShopsAndBossLeadToTheNextRoundAndTheWin)
{
    Begin(R"([{"waveSizes": [1, 2, 1], "shopWaveIndices": [2], "bossWave": {"enabled": true}},
              {"waveSizes": [3], "shopWaveIndices": [1]}])");
    SpawnWave();

    struct Step {
        int round, wave;
        std::size_t humans;
        int shopsSoFar;
    };
    // Each pass checks what the clear before it brought, then clears again. Round one has three
    // waves plus the boss as wave 4, and in round two the wave counter starts again at 1. The shop
    // count turns 1 after wave 2 and is cumulative, because CountLogged looks at the whole log.
    for (const Step& step :
         {Step{1, 1, 1, 0}, Step{1, 2, 2, 0}, Step{1, 3, 1, 1}, Step{1, 4, 1, 1}, Step{2, 1, 3, 1}}) {
        EXPECT_EQ(run->CurrentRound(), step.round);
        EXPECT_EQ(waves->WavesSpawned(), step.wave);
        EXPECT_EQ(waves->IsBossWaveActive(), step.wave == 4);
        EXPECT_EQ(Humans().size(), step.humans);
        EXPECT_EQ(CountLogged("Skipping shop flow."), step.shopsSoFar);
        EXPECT_FALSE(run->IsResultShown());
        ClearWave();
    }
    EXPECT_EQ(run->RoundsCompleted(), 2);
    EXPECT_TRUE(run->IsResultShown());
}

TEST_F(RunFlow, AClearIsHandledOnceWhereverTheFlowStops)
{
    struct Case {
        const char *shops, *fields, *lastWord;
    };
    // One wave of two humans ends in four ways: with the last round won, with no shop due after
    // wave 1, with a target of two rounds but only one authored, and with no reward panel to go
    // through.
    for (const Case& c : {Case{"[1]", R"("bossEnhancementRewardPanel": "Reward")", "Victory! All rounds completed."},
                          Case{"[9]", R"("bossEnhancementRewardPanel": "Reward")", "All waves completed."},
                          Case{"[1]", R"("bossEnhancementRewardPanel": "Reward", "victoryRoundTarget": 2)",
                               "No further rounds configured."},
                          Case{"[1]", R"("bossEnhancementRewardPanel": null)", "Victory! All scripted invaders"}}) {
        SCOPED_TRACE(c.lastWord);
        Restart();
        // Without this the lines of the previous case would be counted again.
        TakeLog();
        Begin(fmt::format(R"([{{"waveSizes": [2], "shopWaveIndices": {}}}])", c.shops), c.fields);
        SpawnWave();
        // Both die in the same call, yet the two deaths must give one clear.
        KillAll();
        Wait(4);
        EXPECT_EQ(CountLogged(Cleared), 1);
        EXPECT_EQ(CountLogged(c.lastWord), 1);
        // The result screen has to agree with the log: it is up exactly when the log says that all
        // rounds are completed.
        EXPECT_EQ(run->IsResultShown(), Logged("All rounds completed"));
    }
}

TEST_F(RunFlow, AnEmptyWaveAndAVanishedHumanClearByThemselves)
{
    // Wave 1 has nobody whose death could end it, so it must clear without one. Wave 2 then loses
    // its only human by destruction, with no lethal damage dealt, and wave 3 has to follow.
    Begin(R"([{"waveSizes": [0, 1, 1], "shopWaveIndices": [3]}])");
    SpawnWave();
    Wait(1.2);
    ASSERT_EQ(Humans().size(), 1u);
    Humans().front()->Owner().Destroy();
    Wait(1.2);
    EXPECT_EQ(waves->WavesSpawned(), 3);
}

TEST_F(RunFlow, NextWaveComesOnTopOfTheLivingWithNewTraitsAndClicks)
{
    Begin(R"([{"waveSizes": [1, 2]}])");
    SpawnWave();
    TraitContainer& traits = TraitContainer::Of(*Humans().front());
    traits.RemoveAllTraits();
    clicks->TryConsumeOne();
    std::string events;
    // Both listeners write to one string, so it records their order as well as their number. A
    // second "reset" from the refused call would show too.
    TurnCycleEvents::WaveCycleReset.Add(run.Get(), [&] { events += "reset "; });
    TurnCycleEvents::HumanTurnStarted.Add(run.Get(), [&] { events += fmt::format("humans:{}", clicks->Remaining()); });

    run->AdvanceWaveFromButton();
    // The first call is still bringing its humans in, so this one is turned away and must not use
    // up a wave.
    run->AdvanceWaveFromButton();
    EXPECT_TRUE(Logged("Wave is already spawning."));
    run->TriggerEndActions();
    EXPECT_TRUE(Logged("Cannot trigger end actions while a wave is spawning."));
    Wait(0.5);

    EXPECT_EQ(Humans().size(), 3u);
    EXPECT_TRUE(traits.HasTrait());
    // One of the five clicks was spent, and the listener still sees 4. The refill to 5 therefore
    // comes after this event, and code that listens to it must not count on full clicks.
    EXPECT_EQ(events, "reset humans:4");
    EXPECT_EQ(clicks->Remaining(), 5);
    run->AdvanceWaveFromButton();
    EXPECT_TRUE(Logged("All waves have already spawned."));
}

TEST_F(RunFlow, NextWaveIsRefusedDuringTheSlowMotion)
{
    Begin(TwoPlainWaves);
    SpawnWave();
    KillAll();
    // The field is empty but the clear is still pending, so a press now would otherwise call a
    // wave that the clear is going to call as well.
    Wait(0.3);
    run->AdvanceWaveFromButton();
    EXPECT_EQ(waves->WavesSpawned(), 1);
}

TEST_F(RunFlow, EachNightLocksTheFieldAndGivesClicksBack)
{
    Begin(TwoPlainWaves);
    SpawnWave();
    clicks->ResetClicks(0);
    int clicksAtDawn = 0;
    // Takes the count inside the event, which proves that the night's clicks are back before the
    // player's turn is announced.
    TurnCycleEvents::PlayerTurnStarted.Add(run.Get(), [&] { clicksAtDawn = clicks->Remaining(); });

    // Each night gives 2 clicks up to the budget of 5: 0 becomes 2, then 4, and then 5 rather than
    // 6.
    for (const int expected : {2, 4, 5}) {
        run->TriggerEndActions();
        ASSERT_TRUE(run->IsInteractionLocked());
        // While the field is locked both buttons are refused, and each refusal leaves one line per
        // night, hence the two counts of 3 below.
        run->TriggerEndActions();
        run->AdvanceWaveFromButton();
        ASSERT_TRUE(WaitUntil([this] { return !run->IsInteractionLocked(); }));
        EXPECT_EQ(clicksAtDawn, expected);
    }
    EXPECT_EQ(CountLogged("End actions already in progress."), 3);
    EXPECT_EQ(CountLogged("Interactions are currently locked."), 3);
}

TEST_F(RunFlow, AFieldEmptiedAtNightIsClearedAtDawn)
{
    Begin(TwoPlainWaves);
    SpawnWave();
    run->TriggerEndActions();
    Wait(0.5);
    // The deaths fall in the middle of the night, when the field is locked. The clear must neither
    // be lost nor be handled twice, by the deaths and again by the end of the night.
    KillAll();
    EXPECT_TRUE(WaitUntil([this] { return waves->WavesSpawned() == 2; }, 3));
    EXPECT_EQ(CountLogged(Cleared), 1);
}

TEST_F(RunFlow, ASleeperHoldsUpTheNextNightOnlyWhileItIsAway)
{
    using Fate = void (*)(HumanManager&, HumanBase&);
    // A sleeper stops being awaited when it returns, dies or is destroyed. The element type is
    // spelled out because each lambda has a type of its own and none could be deduced for the
    // list.
    for (const Fate fate : std::initializer_list<Fate>{
             [](HumanManager& manager, HumanBase& sleeper) { manager.NotifyForcedSleepReturned(&sleeper); },
             [](HumanManager&, HumanBase& sleeper) { sleeper.TakeLethalDamage(); },
             [](HumanManager&, HumanBase& sleeper) { sleeper.Owner().Destroy(); }}) {
        Restart();
        Begin(TwoPlainWaves);
        SpawnWave();
        run->TriggerEndActions();
        HumanBase& sleeper = *Humans().front();
        run->NotifyForcedSleepQueued(&sleeper);
        ASSERT_TRUE(WaitUntil([this] { return !run->IsInteractionLocked(); }));
        // Dawn has come, but the sleeper is still away, so this call is refused and the field
        // stays open.
        run->TriggerEndActions();
        ASSERT_FALSE(run->IsInteractionLocked());

        // The last fate destroys the object, so the reference must not be used after this call.
        fate(*run, sleeper);
        Frames();
        run->TriggerEndActions();
        EXPECT_TRUE(run->IsInteractionLocked());
    }
    EXPECT_EQ(CountLogged("End actions already resolved for this wave."), 3);
}

TEST_F(RunFlow, EveryKillPays)
{
    Begin(TwoPlainWaves);
    Content::Spawn(R"({"components": {"ShopManager": {"killReward": 7}}})");
    SpawnWave();
    KillAll();
    // Two humans at 7 coins each make 14.
    EXPECT_EQ(ShopManager::Instance()->Coins(), 14);
}

TEST_F(RunFlow, ACriticalHitStartlesTheOthersByChance)
{
    // A chance of 0 or 1 takes the luck out of the draw, so both outcomes can be checked exactly.
    for (const int chance : {0, 1}) {
        Restart();
        Content::Spawn(
            R"([{"components": {"Camera": {}}}, {"name": "WorldHealthCanvas", "components": {"Canvas": {}}}])");
        Begin(R"([{"waveSizes": [3]}])", fmt::format(R"("nonTargetCriticalBubbleChance": {})", chance));
        SpawnWave();
        Wait(0.5);
        run->NotifyManualCriticalHit(Humans().front());
        // With chance 1 everyone but the struck human shows the bubble; with chance 0 nobody does.
        for (const HumanBase* human : Humans()) {
            EXPECT_EQ(human->ThoughtBubble()->ActiveState() == HumanThoughtBubble::ThoughtState::CriticalHit,
                      chance == 1 && human != Humans().front());
        }
    }
}

TEST_F(RunFlow, RoundBonusesAddUpAndReachEachHumanOnce)
{
    Begin(R"([{"roundMaxHPBonus": 10, "roundArmorBonus": -4}, {"roundMaxHPBonus": 5, "roundArmorBonus": 2}])");
    // The return type is written out because a plain lambda would return a copy of the human.
    // Registering twice is deliberate: the bonus and the list entry must both come only once.
    const auto addHuman = [this]() -> HumanBase& {
        HumanBase& human = *Content::Spawn(R"({"components": {"Miner": {"maxHP": 30}}})").Get<HumanBase>();
        run->RegisterHuman(&human);
        run->RegisterHuman(&human);
        return human;
    };
    const auto stats = [](const HumanBase& human) { return std::pair(human.GetMaxHP(), human.GetArmorValue()); };

    const HumanBase& veteran = addHuman();
    // 30 plus 10 gives 40 health, and the armour bonus of -4 leaves armour at 0.
    EXPECT_EQ(stats(veteran), std::pair(40, 0));
    run->HandleRoundCompleted();
    // Round two adds 5 health and 2 armour. The earlier -4 is not held against it, so armour is 2.
    // A newcomer gets the bonuses of both rounds at once and ends with the same 45 and 2.
    EXPECT_EQ(stats(veteran), std::pair(45, 2));
    EXPECT_EQ(stats(addHuman()), std::pair(45, 2));
    EXPECT_EQ(Humans().size(), 2u);
}

TEST_F(RunFlow, TheLossComesOnceAndEndsTheRun)
{
    Begin(TwoPlainWaves);
    SpawnWave();
    ResourceRetaskManager::AllResourcesDepleted.Raise();
    ResourceRetaskManager::AllResourcesDepleted.Raise();
    // Killing the field after the loss must not bring the next wave, so the wave count stays at 1.
    ClearWave();
    EXPECT_EQ(CountLogged("Lose"), 1);
    EXPECT_EQ(waves->WavesSpawned(), 1);
}

TEST_F(RunFlow, LeavingTheSceneIsNoLossAndFinishesNoClear)
{
    // Raises the depletion event while the scene is being torn down, as vanishing resources might,
    // to show that the run no longer takes it for a loss.
    struct DepletedOnTheWayOut : Component {
        void OnDisable() override { ResourceRetaskManager::AllResourcesDepleted.Raise(); }
    };
    Begin(TwoPlainWaves);
    SceneObject::Create("Node").Add<DepletedOnTheWayOut>();
    SpawnWave();
    KillAll();
    Wait(0.3);
    // The load falls between the last death and its clear, so the delayed work must die with the
    // scene instead of running on in the menu.
    Scene::Load("MainMenu");
    Wait(1);
    EXPECT_FALSE(Logged("Lose"));
    EXPECT_FALSE(Logged(Cleared));
}

TEST_F(RunFlow, OnlyTheVeryFirstHumanGetsATapHint)
{
    // The wave has two humans, but only one hint appears. The preference written then survives
    // Restart, so the second pass shows none.
    for (const std::size_t hints : {1u, 0u}) {
        Restart();
        SceneObject& canvas = Content::Spawn(R"([{"name": "Canvas", "components": {"Canvas": {}}},
                                                       {"components": {"Camera": {}}}])");
        Begin(TwoPlainWaves, R"("_tutTemplate": "ui/TapHint")");
        SpawnWave();
        EXPECT_EQ(canvas.GetAllInChildren<TapTutorialUI>().size(), hints);
        EXPECT_EQ(Prefs::GetInt("tut_tap"), 1);
    }
}

} // namespace
} // namespace tapgrove

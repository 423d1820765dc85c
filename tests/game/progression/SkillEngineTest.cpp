/*
 * Checks how the skill manager turns owned skills, weapon settings and enhancements into damage,
 * clicks, health and sleep. Buying, selling or disabling a skill rebuilds the effects, and much of
 * what follows asks what such a rebuild must keep, drop or leave unannounced. The tests act
 * through a Grove, where a plain click deals 100, a wave gives 5 clicks and each resource has 100
 * health. Later groups disable skills for a wave, save and restore them, follow the health penalty
 * on humans and read the damage panel.
 */
#include "Grove.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/match/run/TurnCycleEvents.h"
#include "game/progression/enhancements/HealthCapacityReduceEnhanceBehaviour.h"
#include "game/units/resources/ResourceShieldController.h"
#include "game/units/traits/TraitManager.h"

#include <climits>
#include <set>

namespace tapgrove {
namespace {

using enum SkillId;
using SkillEngine = Grove;

TEST_F(SkillEngine, RollsCoverTheRangeAndRoundHalvesToEven)
{
    skills->OverrideBaseClickDamage(8, 12);
    std::set<int> rolls;
    // If the five values are equally likely, the chance that 200 rolls miss one of them is
    // negligible.
    for (int i = 0; i < 200; ++i)
        rolls.insert(skills->RollClickDamage().damage);
    EXPECT_EQ(rolls, (std::set{8, 9, 10, 11, 12}));

    struct Case {
        int roll, flat;
        float factor;
        int dealt, previewed;
    };
    // Halves go to the even neighbour: 5 × 0.5 = 2.5 gives 2, and 7 × 0.5 = 3.5 gives 4. A landed
    // click deals at least 1, while the preview may show 0, as for 4 × 0.1 or 12 - 20. Anything
    // too large stops at INT_MAX.
    for (const Case& c :
         {Case{5, 0, 0.5f, 2, 2}, Case{7, 0, 0.5f, 4, 4}, Case{4, 0, 0.1f, 1, 0}, Case{12, -20, 1, 1, 0},
          Case{INT_MAX, 5, 1, INT_MAX, INT_MAX}, Case{1000, 0, 1e30f, INT_MAX, INT_MAX}}) {
        // Drops the bonuses of the previous case. It has to come first, because it would drop this
        // case's bonuses too.
        skills->RebuildSkillEffects();
        skills->OverrideBaseClickDamage(c.roll, c.roll);
        skills->AddFlatDamageBonus(c.flat);
        skills->AddDamageMultiplier(c.factor);
        EXPECT_EQ(skills->RollClickDamage().damage, c.dealt) << c.roll;
        EXPECT_EQ(skills->GetNextClickDamageSnapshot().preCritMax, c.previewed) << c.roll;
    }
}

TEST_F(SkillEngine, TheWeaponOutlastsARebuild)
{
    human = AddHuman(500);
    skills->SetWeaponIgnoreArmor(true);
    skills->SetWeaponCriticalChanceBonus(1);
    skills->SetWeaponCriticalMultiplierOverride(3);
    skills->SetWeaponCriticalRestoreAmount(2);
    skills->SetWeaponKillCoinBonus(4);
    skills->RebuildSkillEffects();
    // Comes after the rebuild because this is a skill bonus, which a rebuild discards, unlike the
    // weapon's own settings.
    skills->MultiplyCriticalDamage(2);

    // 100 × 3 from the weapon × 2 from the skill, with the armour of 500 ignored. The critical hit
    // then gives 2 clicks on top of the 5.
    EXPECT_EQ(Click(), 600);
    EXPECT_EQ(clicks->Remaining(), 7);
    Kill();
    EXPECT_EQ(wallet->Coins(), 4);
}

TEST_F(SkillEngine, AFirstHitIsArmedByItsPurchaseAndNotByLaterOnes)
{
    Give(FirstWaveClickBoost);
    Give(FirstClickCritBoost);
    const float bonus = skills->PeekFirstClickMultiplier();
    EXPECT_GT(bonus, 1);
    // Both first-hit skills apply to the same click: the critical makes 200 of 100, and the bonus
    // multiplies that. The second purchase must not have disarmed the first.
    EXPECT_EQ(Click(), RoundToInt(200 * bonus));
    Give(KillCoinBoost);
    EXPECT_EQ(Click(), 100);
}

TEST_F(SkillEngine, AGroupHitSharesTheFirstHitAndUsesItUpOnce)
{
    const HumanBase& other = AddHuman();
    Give(FirstWaveClickBoost);
    Give(FirstClickCritBoost);
    const int first = RoundToInt(200 * skills->PeekFirstClickMultiplier());
    // Everybody hit together gets the first-hit bonus, and it is spent once for the whole group,
    // so the click after it is plain.
    skills->DamageAllHumans(1);
    EXPECT_EQ(Wounds(), first);
    EXPECT_EQ(other.HP(), human->HP());
    EXPECT_EQ(Click(), 100);

    // The hit that a click spreads shares what that click found.
    Give(DamageAll);
    StartWave();
    // The new wave arms the first hit again. The bystander must lose the same as the target on
    // both clicks, not a plain hit on the first.
    for (const bool isFirst : {true, false}) {
        const int before = other.HP();
        const int dealt = Click();
        EXPECT_EQ(before - other.HP(), dealt);
        EXPECT_EQ(dealt > 100, isFirst);
    }
}

TEST_F(SkillEngine, NobodySeesARebuildHalfWay)
{
    Give(ClickCapBoost);
    Give(ResourceHealthBoost);
    Enhance(EnhancementId::ClickCapacityEnhance);
    Enhance(EnhancementId::HealthCapacityAllEnhance);
    Enhance(EnhancementId::DamageCapacityEnhance);
    StartWave();
    tree->Strike(40);
    // The values that a rebuild could clip if it took the bonuses away and put them back in plain
    // view.
    const auto state = [this] { return std::tuple(clicks->Remaining(), tree->CurrentHealth(), bush->CurrentHealth()); };
    const auto before = state();
    const int damage = Click();

    std::vector<int> announced;
    SkillManager::ClickDamageStatsChanged.Add(run.Get(),
                                              [&](const auto& next) { announced.push_back(next.preCritMax); });
    // Another skill triggers the rebuild. Listeners may hear one announcement, with the final
    // damage; an intermediate value would appear as an extra entry.
    Give(KillCoinBoost);
    // The listener writes into a local vector, so it must be gone before the test ends.
    SkillManager::ClickDamageStatsChanged.Remove(run);
    EXPECT_EQ(state(), before);
    EXPECT_EQ(announced, std::vector{damage});
}

TEST_F(SkillEngine, EarnedClicksSurviveKillsAndTheClear)
{
    Give(KillDamagePerKillBoost);
    Give(ClickCarryOver);
    StartWave();
    // 5 + 4 = 9 clicks must survive the kills that clear the wave. The next wave then adds its own
    // 5, which makes 14.
    clicks->AddClicks(4);
    ClearWave();
    EXPECT_EQ(clicks->Remaining(), 9);
    StartWave();
    EXPECT_EQ(clicks->Remaining(), 14);
}

TEST_F(SkillEngine, ASaleEndsEverythingButTheDeathShields)
{
    for (const SkillId id : {ClickCarryOver, KillDamagePerKillBoost, HealthDeathPrevent})
        Give(id);
    StartWave();
    // Gives the skills something to lose: kills that raised the damage and clicks to carry over.
    ClearWave();
    for (const SkillId id : {ClickCarryOver, KillDamagePerKillBoost, HealthDeathPrevent})
        Sell(id);
    // Bought again, both start from nothing. The next wave has 5 clicks and a roll deals 100, as
    // if there had been no earlier copy.
    Give(ClickCarryOver);
    Give(KillDamagePerKillBoost);

    StartWave();
    EXPECT_EQ(clicks->Remaining(), 5);
    EXPECT_EQ(skills->RollClickDamage().damage, 100);
    const auto* sapling = Content::Spawn(R"({"components": {"ResourceTree": {}}})").Get<ResourceNode>();
    // The shield is an exception: even a tree spawned after the sale gets one.
    EXPECT_TRUE(sapling->Shield().HasShield());

    EXPECT_TRUE(skills->TryRemoveSkill({.id = ClickCarryOver, .sellPrice = 6}, true));
    // The copy is gone, so a second sale fails and the price of 6 is paid once.
    EXPECT_FALSE(skills->TryRemoveSkill({.id = ClickCarryOver, .sellPrice = 6}, true));
    EXPECT_EQ(wallet->Coins(), 6);
}

TEST_F(SkillEngine, AWholeResourceCostsNoClick)
{
    Give(HealthRecoverClick);
    EXPECT_FALSE(skills->TryHandleResourceClick(tree));
    EXPECT_EQ(clicks->Remaining(), 5);
    tree->Strike(9);
    // Now the tree is hurt, but there is no click left to pay with, so it stays at 91.
    SpendClicks();
    EXPECT_FALSE(skills->TryHandleResourceClick(tree));
    EXPECT_EQ(tree->CurrentHealth(), 91);
}

TEST_F(SkillEngine, ReservedSleepersFillTheQuotaFirst)
{
    const SkillManager::Humans all{human, AddHuman(), AddHuman(), AddHuman()};
    skills->AddForcedSleepPerWave(1);
    // One human is reserved twice and must appear once. Both reserved humans sleep although the
    // quota is 1, in the order of their reservation.
    skills->ReserveForcedSleepTargetsForCurrentWave({all[3], all[1], all[3]});
    EXPECT_EQ(skills->SelectForcedSleepTargetsForEndAction(all), (SkillManager::Humans{all[3], all[1]}));

    skills->AddOneTimeForcedSleepThisWave(2); // Too late for this night.
    skills->ResetForcedSleepForNextEndAction();
    // The second quota came after this night's sleepers had been chosen, and the reset discards it
    // instead of saving it for later.
    EXPECT_TRUE(skills->SelectForcedSleepTargetsForEndAction(all).empty());

    skills->AddOneTimeForcedSleepThisWave(2);
    skills->ReserveForcedSleepTargetsForCurrentWave({all[0]});
    // A reserved human who has died gives up the place, so the quota of 2 is filled from the
    // living.
    all[0]->TakeLethalDamage();
    const SkillManager::Humans sleepers = skills->SelectForcedSleepTargetsForEndAction(all);
    EXPECT_EQ(sleepers.size(), 2u);
    EXPECT_EQ(std::ranges::count(sleepers, all[0]), 0);
}

using Sabotage = Grove;

TEST_F(Sabotage, TakesOneCopyAtATimeUntilTheNextWave)
{
    // With an empty backpack there is nothing to disable, and the call says so.
    EXPECT_FALSE(skills->TryDisableRandomInventorySkillForCurrentWave());
    Give(BaseDamageBoost);
    const int withOne = Click();
    Give(BaseDamageBoost);
    const int withTwo = Click();

    // Two copies are disabled one by one: the first call leaves the damage of a single copy, the
    // second the plain 100.
    for (const int left : {withOne, 100}) {
        EXPECT_TRUE(skills->TryDisableRandomInventorySkillForCurrentWave());
        EXPECT_EQ(Click(), left);
    }
    EXPECT_FALSE(skills->TryDisableRandomInventorySkillForCurrentWave());
    EXPECT_EQ(CountLogged("Skill BaseDamageBoost disabled for current wave."), 2);
    // This purchase rebuilds the effects in the middle of the wave and must not bring the disabled
    // copies back.
    Give(KillCoinBoost);
    EXPECT_EQ(Click(), 100);
    StartWave();
    EXPECT_EQ(Click(), withTwo);
}

TEST_F(Sabotage, SilencesTheHooksToo)
{
    const HumanBase& other = AddHuman();
    Give(DamageAll);
    // DamageAll acts when a click lands and not through a stored bonus, so disabling it has to
    // silence that reaction as well.
    skills->TryDisableRandomInventorySkillForCurrentWave();
    EXPECT_EQ(Click(), 100);
    EXPECT_EQ(other.HP(), ToughHP);
}

TEST_F(Sabotage, ByTheWaveBeingSpawnedSurvivesItsStart)
{
    Give(ClickCapBoost);
    // The run raises this after the traits were drawn and before it tells the engine.
    TurnCycleEvents::WaveCycleReset.Add(
        run.Get(), [this] { TraitManager::Instance()->AssignTraitsById(human, {BossTraitId::SkillSabotage}, true); });
    StartWave();
    // The wave's start normally brings disabled skills back. One disabled by the very wave that is
    // starting has to stay off, so the cap is the plain 5.
    EXPECT_EQ(skills->GetOwnedCountPublic(ClickCapBoost), 0);
    EXPECT_EQ(clicks->Remaining(), 5);
}

TEST_F(Sabotage, NeitherCancelsAWipeNorRearmsWhatIsSpent)
{
    // Only copies in the backpack can be disabled, so these are safe.
    for (const SkillId id : {MechanicWipeArmor, SecondTurnWaveDamage, MechanicSleepFirstWave, FirstClickCritBoost})
        skills->TryApplyPredefinedSkill(id);
    // Fodder for the two calls below. Each disables one copy and forces a rebuild, while the four
    // predefined skills stay in force.
    Give(KillCoinBoost, 2);
    const HumanBase& knight = AddHuman(500);

    run->TryQueueWaveSpawn(true);
    // Falls between the queueing of the wave and its arrival. The rebuild must not lose the
    // pending wipe, so the knight still loses the armour.
    EXPECT_TRUE(skills->TryDisableRandomInventorySkillForCurrentWave());
    Wait(1);
    EXPECT_EQ(knight.GetArmorValue(), 0);
    EXPECT_EQ(Click(), 200);
    EXPECT_GT(PlayNight(), 0);

    const int wounds = Wounds();
    // By now the critical hit, the sleep and the damage have all been used. A rebuild that armed
    // them anew would show in one of the next three checks.
    EXPECT_TRUE(skills->TryDisableRandomInventorySkillForCurrentWave());
    EXPECT_EQ(PlayNight(), 0);
    EXPECT_EQ(Wounds(), wounds);
    EXPECT_EQ(Click(), 100);
}

TEST_F(Sabotage, OfTheHealthBonusNeitherHealsNorHarmsTheLandOnceItIsOver)
{
    Give(ResourceHealthBoost);
    const int full = tree->MaxHealth();
    bush->Strike(40);
    skills->TryDisableRandomInventorySkillForCurrentWave();
    // With a bonus of 20, the tree falls from 120 to 100 and the 20 are set aside. The bush, at
    // 80, already fits under the lower limit and loses nothing.
    EXPECT_EQ(tree->CurrentHealth(), 100);
    mineral->Strike(10);

    StartWave();
    EXPECT_EQ(tree->CurrentHealth(), full);
    // In the same example the mineral went from 100 to 90 while the bonus was off. It gets its 20
    // back and has 110, so the damage counts once.
    EXPECT_EQ(mineral->CurrentHealth(), full - 10);
    EXPECT_EQ(bush->CurrentHealth(), full - 40);

    // A sale leaves nothing set aside.
    skills->TryDisableRandomInventorySkillForCurrentWave();
    Sell(ResourceHealthBoost);
    // The bonus was disabled when it was sold, so the health set aside for its return must be
    // dropped and not saved.
    EXPECT_EQ(tree->CaptureSaveState().max, 100);
    EXPECT_EQ(bush->CaptureSaveState().current, full - 40);
}

using SavedSkills = Grove;

TEST_F(SavedSkills, ComeBackAsTheyWere)
{
    Give(FirstWaveClickBoost);
    Give(BaseDamageBoost, 2);
    Enhance(EnhancementId::DamageCapacityEnhance);
    const auto saved = skills->CaptureSaveData();
    const auto savedEnhancements = enhancements->CaptureSaveData();
    const std::vector<SaveGameManager::IdCount> counts{{"FirstWaveClickBoost", 1}, {"BaseDamageBoost", 2}};
    EXPECT_EQ(saved.ownedSkills, counts);
    EXPECT_EQ(savedEnhancements.acquiredEnhancements, std::vector<std::string>{"DamageCapacityEnhance"});
    const int damage = Click();

    Replant();
    // A skill that the save does not hold; restoring has to replace it, not add to it.
    Give(DamageAll);
    skills->RestoreSaveData(saved);
    // The unknown name is skipped and the repeated one counts once, or the damage below would be
    // too high.
    enhancements->RestoreSaveData({{"Nonsense", "DamageCapacityEnhance", "DamageCapacityEnhance"}});
    EXPECT_EQ(Click(), damage);
    EXPECT_EQ(skills->CaptureSaveData().inventorySkills, counts);
    EXPECT_EQ(skills->CaptureSaveData().purchasedSkills, saved.purchasedSkills);
}

TEST_F(SavedSkills, SkipWhatIsUnknownAndSaturateWhatIsAbsurd)
{
    // Numbers are no substitute for names, and a negative count is dropped like an unknown skill.
    // That leaves five of the nine entries.
    const std::vector<SaveGameManager::IdCount> counts{{"Nonsense", 1},
                                                       {"33", 1},
                                                       {"DamageAll", -4},
                                                       {"0", INT_MAX},
                                                       {"BaseDamageBoost", INT_MAX},
                                                       {"CriticalDamageBoost", INT_MAX},
                                                       {"KillCoinBoost", INT_MAX},
                                                       {"ClickCapBoost", INT_MAX},
                                                       {"ResourceHealthBoost", INT_MAX}};
    skills->RestoreSaveData({counts, counts, {"Nonsense"}});
    skills->SetWeaponKillCoinBonus(5);
    // Every roll is now critical, so the enormous critical bonus enters the damage as well and
    // must stop at INT_MAX.
    skills->SetWeaponCriticalChanceBonus(1);

    EXPECT_EQ(skills->CaptureSaveData().ownedSkills.size(), 5u);
    EXPECT_EQ(skills->GetTotalInventoryCount(), INT_MAX);
    EXPECT_EQ(skills->RollClickDamage().damage, INT_MAX);
    EXPECT_EQ(clicks->InitialClicks(), INT_MAX);
    EXPECT_EQ(tree->MaxHealth(), INT_MAX);
    Kill();
    // The weapon's 5 coins come on top of a bonus that has already reached the limit, so the sum
    // must not wrap.
    EXPECT_EQ(wallet->Coins(), INT_MAX);
}

TEST_F(SavedSkills, KnowThatAContinuedWaveIsABossWave)
{
    Give(ClickCapacityBoss);
    StartBossWave();
    const int cap = clicks->InitialClicks();
    EXPECT_GT(cap, 5);
    const auto saved = SaveGameManager::Capture();

    Replant();
    SaveGameManager::ApplyLoadedGame(saved);
    // If loading forgot that this is a boss wave, the rebuild would put the cap back to 5.
    Give(KillCoinBoost); // Any rebuild pushes the cap again.
    EXPECT_EQ(clicks->InitialClicks(), cap);
    EXPECT_EQ(clicks->Remaining(), cap);
}

TEST_F(SavedSkills, ASabotagedHealthBonusStaysInTheSavedWorld)
{
    // Gives the capture an environment to record; savedHealth() reads it without checking that it
    // is there.
    Content::Spawn(R"({"components": {"EnvironmentRandomSpawner": {}}})");
    const auto savedHealth = [] {
        std::vector<int> health;
        const auto saved = SaveGameManager::Capture();
        for (const auto& object : saved.environment.value().objects)
            health.insert(health.end(), {object.current, object.max});
        return health;
    };
    Give(ResourceHealthBoost);
    const int full = tree->MaxHealth();
    skills->TryDisableRandomInventorySkillForCurrentWave();
    EXPECT_EQ(tree->MaxHealth(), 100);
    // Current and maximum health of three resources make six numbers. The live tree shows 100, but
    // the save must hold the full values, because the bonus is only suspended.
    EXPECT_EQ(savedHealth(), std::vector(6, full));
    StartWave();
    EXPECT_EQ(savedHealth(), std::vector(6, full));
}

using HumanPenalty = Grove;
using Penalty = HealthCapacityReduceEnhanceBehaviour;

TEST_F(HumanPenalty, IsPaidOnceByClonesAndLoadedHumans)
{
    Enhance(EnhancementId::HealthCapacityReduceEnhance);
    const int penalty = Penalty::CurrentPenalty();
    // Prepares the newcomer before registering it, since registration is what charges the penalty
    // to anyone who has no record of having paid.
    const auto maxHPAfter = [this](const std::function<void(HumanBase*)>& prepare) {
        auto* newcomer = Content::Spawn(R"({"components": {"Miner": {"maxHP": 500}}})").Get<HumanBase>();
        prepare(newcomer);
        run->RegisterHuman(newcomer);
        return newcomer->GetMaxHP();
    };
    EXPECT_EQ(maxHPAfter([this](HumanBase* clone) { Penalty::SyncPenaltyToClone(human, clone); }), 500);
    EXPECT_EQ(maxHPAfter([=](HumanBase* loaded) { Penalty::RestorePenaltyTracker(loaded, penalty); }), 500);
    // A record of 0 means that nothing was paid yet, so this one still owes it: with a penalty of
    // 10, 500 becomes 490.
    EXPECT_EQ(maxHPAfter([](HumanBase* loaded) { Penalty::RestorePenaltyTracker(loaded, 0); }), 500 - penalty);
}

TEST_F(HumanPenalty, KillsNobodyOutlastsNewTraitsAndEndsWithTheScene)
{
    HumanBase& frail = AddHuman();
    frail.SetMaxHP(3, false);
    frail.SetCurrentHP(1);
    Enhance(EnhancementId::HealthCapacityReduceEnhance);
    // The penalty lowers health but has to leave at least 1.
    EXPECT_EQ(frail.HP(), 1);

    StartWave();
    // The new wave deals out traits again, and the penalty must still be there exactly once.
    EXPECT_EQ(human->GetMaxHP(), ToughHP - Penalty::CurrentPenalty());
    EXPECT_TRUE(Penalty::HasActivePenalty());
    Scene::Load("MainMenu");
    Frames();
    // The penalty is asked for without an object, so it could outlive the grove. A new scene has
    // to end it.
    EXPECT_FALSE(Penalty::HasActivePenalty());
}

using DamageReadout = Grove;

TEST_F(DamageReadout, FollowsTheNextClick)
{
    SceneObject& panel = Content::Spawn(R"({"components": {"ClickDamageStatsPanel": {
        "damageRangeLabel": "A", "critChanceLabel": "B", "critMultiplierLabel": "C", "multiplierNotesLabel": "D"}},
        "children": [{"name": "A", "components": {"Text": {}}}, {"name": "B", "components": {"Text": {}}},
                     {"name": "C", "components": {"Text": {}}}, {"name": "D", "components": {"Text": {}}}]})");
    // Joins the labels with a bar after each, so that an empty one still shows in the comparison.
    const auto shown = [&] {
        std::string all;
        for (const Text* label : panel.GetAllInChildren<Text>())
            all += label->GetText() + "|";
        return all;
    };

    skills->OverrideBaseClickDamage(8, 12);
    EXPECT_EQ(shown(), "8-12|0%|×2|无额外加成|");

    skills->AddFlatDamageBonus(2);
    skills->AddCriticalChanceBonus(0.125f);
    skills->AddDamageMultiplier(2);
    skills->ConfigureLowResourceDamageMultiplier(3, 0.5f);
    skills->SetFirstWaveClickBonus(1.5f);
    // Arms the first-hit bonus that was set just above, so it enters the preview.
    skills->HandleTurnStarted();
    // (8 + 2) × 2 × 1.5 = 30 and (12 + 2) × 2 × 1.5 = 42. The low-health factor is not listed
    // while the land is whole.
    EXPECT_EQ(shown(), "30-42|12.5%|×2|首击×1.5  总乘×2  +2|");

    // Uses up the first hit, so its factor of 1.5 disappears from the text.
    skills->RollClickDamage();
    tree->Strike(60); // Nothing announces this.
    Frames();
    // The tree is at 40 of 100, below the threshold of 0.5, so the factor 3 applies: 10 × 2 × 3 =
    // 60 and 14 × 2 × 3 = 84.
    EXPECT_EQ(shown(), "60-84|12.5%|×2|低血×3  总乘×2  +2|");

    skills->AddFlatDamageBonus(-20);
    // The flat bonus is now 2 - 20 = -18, which leaves even the highest roll of 12 below zero. The
    // panel then shows dashes and no notes.
    EXPECT_EQ(shown(), "--|--|--||");
}

} // namespace
} // namespace tapgrove

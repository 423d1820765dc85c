// The run controller's share of a saved game: the round, the wave and the humans.

#include "engine/core/ScopeExit.h"
#include "engine/localization/LocalizedText.h"
#include "engine/scene/Scene.h"
#include "game/match/run/HumanManager.h"
#include "game/match/run/TurnCycleEvents.h"
#include "game/match/waves/WaveManager.h"
#include "game/progression/enhancements/HealthCapacityReduceEnhanceBehaviour.h"
#include "game/progression/skills/SkillManager.h"
#include "game/units/humans/HumanBase.h"
#include "game/units/traits/TraitContainer.h"

namespace tapgrove {
namespace {

using Penalty = HealthCapacityReduceEnhanceBehaviour;

/// A human with no penalty on record is taken to carry the current one.
int PenaltyOrCurrent(int penalty)
{
    return penalty > 0 ? penalty : Penalty::CurrentPenalty();
}

/// A stat as it stood, from the saved value without the penalty if there is one.
int StatAfterPenalty(int saved, int savedBase, int penalty)
{
    // With a base of 100 and a penalty of 20 the result is 80, whatever was saved as the stat. A
    // base of 0 means none was saved, and the saved stat is used. The result can fall below zero,
    // so RestoreHuman clamps it.
    return savedBase > 0 ? savedBase - penalty : saved;
}

/// The place of the first template of that class, or -1.
int IndexOfTemplate(const WaveManager* waves, std::string_view typeName)
{
    // A null wave manager ends the loop at once and gives -1, which FindTemplate's range check
    // rejects.
    for (int i = 0; waves && i < std::ssize(waves->HumanTemplates()); ++i) {
        const HumanBase* source = waves->HumanTemplates()[i];
        if (source && source->Type().name == typeName)
            return i;
    }
    return -1;
}

// The boss template is tried first, then the saved index, then the first template of the saved
// class. An index outside the list or a null entry moves on to the next candidate, and null means
// the human cannot be restored.
const HumanBase* FindTemplate(const WaveManager& waves, const HumanState& state)
{
    if (const HumanBase* boss = state.bossTemplate.empty() ? nullptr : HumanBase::FindBossTemplate(state.bossTemplate))
        return boss;
    const auto& templates = waves.HumanTemplates();
    for (const int index : {state.templateIndex, IndexOfTemplate(&waves, state.templateType)}) {
        if (index >= 0 && index < std::ssize(templates) && templates[index])
            return templates[index];
    }
    return nullptr;
}

// The base values add the penalty back to the current stats: a maximum of 80 under a penalty of 20
// is saved as 100, and RestoreHuman takes the 20 off again. The sums saturate, so huge stats do
// not wrap around.
HumanState Capture(const HumanBase& human, const WaveManager* waves)
{
    const int penalty = PenaltyOrCurrent(Penalty::GetAppliedPenalty(&human));
    const Vec2 position = human.Owner().Position();
    HumanState state{.templateType = human.Type().name,
                     .templateIndex = IndexOfTemplate(waves, human.Type().name),
                     .position = {position.x, position.y},
                     .hp = human.HP(),
                     .maxHp = human.GetMaxHP(),
                     .armor = human.GetArmorValue(),
                     .baseMaxHp = SaturatingAdd(human.GetMaxHP(), penalty),
                     .baseArmor = SaturatingAdd(human.GetArmorValue(), penalty),
                     .penaltyApplied = penalty,
                     .bossTemplate = human.BossLook()};
    if (const auto* traits = human.Owner().Get<TraitContainer>())
        state.traitTypes = traits->TraitTypeNames();

    // The name is saved only where it differs from the template's. Otherwise bossName stays empty,
    // and RestoreHuman leaves the template's own name in place.
    const HumanBase* source = waves ? FindTemplate(*waves, state) : nullptr;
    if (source && (source->LocalizationKey() != human.LocalizationKey() ||
                   source->FallbackDisplayName() != human.FallbackDisplayName())) {
        state.bossNameKey = human.LocalizationKey();
        state.bossName = human.FallbackDisplayName();
    }
    return state;
}

} // namespace

std::vector<HumanState> HumanManager::CaptureHumanStates() const
{
    std::vector<HumanState> states;
    // The dead and the doomed are skipped, so no human is saved with zero HP.
    ForEachLivingHuman([&](const HumanBase& human) { states.push_back(Capture(human, GetWaveManager())); });
    return states;
}

// The order matters: wave progress comes first, then the round settings that preserve it and set
// the round bonuses, and last the humans, whose restoration reads those bonuses.
void HumanManager::ApplySaveData(const HumanData& humanData, const std::optional<WaveData>& waveData,
                                 const std::vector<HumanState>& humans)
{
    autoSpawnAllowed = false;
    restoringState = true;
    restoredFromSave = true;
    // Runs on leaving the function, after the last human is back, and lifts the flags set above.
    const ScopeExit finish([this] { FinishRestoring(); });

    roundsCompleted = std::max(0, humanData.roundsCompleted);
    if (WaveManager* waves = GetWaveManager(); waves && waveData)
        waves->ApplySaveData(*waveData);
    // The saved round counts from 1 and the index from 0, so round 3 becomes index 2. A saved 0
    // becomes -1, which ApplyRoundSettings clamps to 0.
    ApplyRoundSettings(SaturatingSubtract(humanData.currentRound, 1), true);
    // With four waves already spawned the count is at least 4, so the next day banner shows day 5
    // or later.
    dayCounter = std::max(dayCounter, WavesSpawned());
    if (const Ref<SkillManager> skills = SkillManager::Instance())
        skills->HandleWaveContinued();

    RemoveAllHumans();
    for (const HumanState& state : humans)
        RestoreHuman(state);
}

void HumanManager::RemoveAllHumans()
{
    for (const HumanBase* human : Scene::FindAll<HumanBase>(Search::All)) {
        // An object that also carries the run controller is spared, or the load would destroy its
        // own controller.
        if (!human->Owner().Get<HumanManager>())
            human->Owner().Destroy();
    }
    alive.clear();
}

void HumanManager::RestoreHuman(const HumanState& state)
{
    const WaveManager* waves = GetWaveManager();
    const HumanBase* source = waves ? FindTemplate(*waves, state) : nullptr;
    // With no HP it would stand there for good: the dead take no damage.
    if (!source || state.hp <= 0)
        return;

    HumanBase& human = Instantiate(*source, {.position = Vec2(state.position.x, state.position.y), .rotation = 0.0f});
    const int penalty = PenaltyOrCurrent(state.penaltyApplied);
    // A penalty larger than the base still leaves a maximum of 1: a base of 30 less 40 gives -10,
    // then 1. The saved HP is capped at this maximum below.
    const int maxHP = std::max(1, StatAfterPenalty(state.maxHp, state.baseMaxHp, penalty));
    human.Restore({.hp = std::min(state.hp, maxHP),
                   .maxHP = maxHP,
                   .armor = std::max(0, StatAfterPenalty(state.armor, state.baseArmor, penalty)),
                   .traitTypes = state.traitTypes,
                   .roundMaxHPBonus = currentRoundMaxHPBonus,
                   .roundArmorBonus = currentRoundArmorBonus});
    // The language may have changed since the name was saved.
    if (!state.bossName.empty())
        human.ApplyCustomDisplayName(state.bossNameKey, LocalizedText(state.bossNameKey).TextOr(state.bossName));
    human.SetCampPosition(waves->GetCampCenterPosition());
    // The penalty is already taken off the stats above, so it is put on record here for the
    // FinishRestoring pass and for the next save.
    Penalty::RestorePenaltyTracker(&human, penalty);
    RegisterHuman(&human);
}

// The locks and restoringState must fall before the clear check at the end, which returns early
// while any of them is set. A night still running from before the load is stopped, or it would go
// on acting on the restored field.
void HumanManager::FinishRestoring()
{
    interactionLocked = false;
    waitingForSkillChoice = false;
    waveClearSlowMotionPending = false;
    waveClearHandled = false;
    restoringState = false;
    autoSpawnAllowed = true;
    ResetEndTurn();
    activeEndActionRoutine.Stop();

    if (WaveManager* waves = GetWaveManager(); waves && HasLivingHumans())
        waves->EnsureWaveCountForExistingHumans();
    ForEachLivingHuman([](HumanBase& human) { Penalty::ApplyPenaltyToHuman(&human); });
    TurnCycleEvents::RaiseHumanTurnStarted();
    // A save without living humans moves on from here to the wave clear, since no death will
    // follow to trigger it.
    TryHandleWaveClearedWithSlowMotion();
}

} // namespace tapgrove

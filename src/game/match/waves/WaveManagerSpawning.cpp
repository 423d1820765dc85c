// Placing a wave: who comes, where they stand, and what makes a boss of one.

#include "engine/core/Random.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Strings.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "game/match/run/HumanManager.h"
#include "game/match/save/SaveGameManager.h"
#include "game/match/waves/WaveManager.h"
#include "game/units/humans/HumanBase.h"
#include "game/units/resources/ResourceNode.h"
#include "game/units/traits/TraitContainer.h"
#include "game/units/traits/TraitManager.h"

namespace tapgrove {
namespace {

constexpr float RingJitter = 0.25f;
// Keeps the radius positive when the jitter exceeds spawnRadius: 0.1 - 0.25 would otherwise put
// the spot on the far side of the camp.
constexpr float MinRingRadius = 0.2f;

// A human whose profession maps to no resource never counts as out of work; the others do once no
// live node of their resource is left.
bool IsOutOfWork(const HumanBase& human)
{
    const std::optional<ResourceCategory> resource = TryGetResourceCategory(human.Profession());
    return resource && ResourceNode::FindLive(*resource).empty();
}

void OverrideStats(HumanBase& boss, const BossWaveSlot& slot)
{
    boss.SetMaxHP(slot.overrideMaxHP, false);
    boss.SetCurrentHP(slot.overrideMaxHP);
    boss.SetArmorValue(slot.overrideArmor);
    // The trait container holds base values of its own, so it is moved by the difference: a base
    // of 20 with an override of 30 is adjusted by 10.
    if (TraitContainer* traits = boss.Owner().Get<TraitContainer>()) {
        traits->AdjustBaseMaxHP(slot.overrideMaxHP - traits->BaseMaxHP());
        traits->AdjustBaseArmor(slot.overrideArmor - traits->BaseArmor());
    }
}

// Stats are set before traits, so that the traits are assigned to a human that already has the
// slot's base values. Without a trait manager the boss still gets its stats and name.
void MakeBoss(HumanBase& boss, const BossWaveSlot& slot)
{
    boss.SuppressNextTraitAssignment();
    if (slot.overrideStats)
        OverrideStats(boss, slot);

    const std::string localized = slot.customNameLocalized.Text();
    const std::string& name = IsBlank(localized) ? slot.customName : localized;
    if (!IsBlank(name))
        boss.ApplyCustomDisplayName(slot.customNameLocalized.Key(), name);

    const Ref<TraitManager> traits = TraitManager::Instance();
    if (!traits)
        return;
    if (slot.traitMode == BossTraitMode::RandomFromPool)
        traits->AssignBossRandomTraits(&boss, slot.randomTraitCount, true);
    else if (slot.traitMode == BossTraitMode::ManualSelection)
        traits->AssignTraitsById(&boss, slot.manualTraits, true);
    else
        traits->AssignTraitsById(&boss, {}, true);
}

} // namespace

bool WaveManager::SpawnNextWave(HumanManager& owner)
{
    if (!HasMoreWaves())
        return false;
    // Has to be read before the increment: with five normal waves, counts 0 to 4 index waveSizes
    // and 5 means the boss wave. HasMoreWaves has already ruled out a larger count.
    bossWaveActive = wavesSpawned >= NormalWaveCount();
    const int count = bossWaveActive ? bossWaveSettings.spawnCount : waveSizes[wavesSpawned];
    ++wavesSpawned;
    StartRoutine(PlaceWave(count, owner));
    return true;
}

Routine WaveManager::PlaceWave(int count, Ref<HumanManager> owner)
{
    spawning = true;
    // The flag stays set through the waits and the final save, and is cleared when the routine's
    // scope ends.
    const ScopeExit finish([this] { spawning = false; });

    const Templates allowed = AllowedTemplates();
    const Vec2 center = GetCampSpawnPivotPosition();
    const float baseAngle = Random::Rules().Range(0.0f, 360.0f);
    // Three humans stand 120 degrees apart. From 13 on, an even share falls below the default
    // minimum of 30, so the minimum is used and the angles run past a full circle.
    const float step = std::max(minAngleSeparation, 360.0f / float(std::max(count, 1)));

    for (int i = 0; i < count; ++i) {
        const Vec2 spot = FindSpawnPosition(center, baseAngle + step * float(i));
        const BossWaveSlot* slot = bossWaveActive ? bossWaveSettings.GetSlot(i) : nullptr;
        const HumanBase* source = ChooseTemplate(slot, allowed);
        if (!source)
            continue;

        HumanBase& human = Instantiate(*source, {.position = spot, .rotation = 0.0f});
        human.SetFacingDirection(FacingAt(spot));
        human.SetCampPosition(center);
        human.EnableSpawnAudioForNextStart();
        if (slot)
            MakeBoss(human, *slot);
        else if (const Ref<TraitManager> traits = TraitManager::Instance())
            traits->AssignRandomTraits(&human, false);
        owner->RegisterHuman(&human);
        Log::Info("Spawned a new invader: {}", human.Owner().Name());

        if (spawnInterval > 0 && i + 1 < count)
            co_await Seconds(spawnInterval);
    }

    // A wave of one gets here before the run controller has refilled the clicks, and the save must hold them.
    co_await Until([&owner] { return !owner || !owner->IsWaveSpawnFlowRunning(); });
    if (!SaveGameManager::IsLoadPending())
        SaveGameManager::SaveGame();
}

WaveManager::Templates WaveManager::AllowedTemplates() const
{
    Templates allowed;
    for (const HumanBase* human : humanTemplates) {
        if (human && !IsOutOfWork(*human))
            allowed.push_back(human);
    }
    return allowed;
}

// A specific template wins in its own mode, and also stands in for a random one when no allowed
// template is left. A slot in specific mode without a template draws from the allowed ones.
const HumanBase* WaveManager::ChooseTemplate(const BossWaveSlot* slot, const Templates& allowed) const
{
    if (slot && slot->specificTemplate && (slot->humanMode == BossHumanMode::SpecificTemplate || allowed.empty()))
        return slot->specificTemplate;
    if (!allowed.empty())
        return allowed[Random::Rules().Index(allowed.size())];
    // A boss comes even when its trade has nothing left to do.
    return slot ? FirstTemplate() : nullptr;
}

Vec2 WaveManager::GetSpawnPositionNearCamp() const
{
    return FindSpawnPosition(GetCampSpawnPivotPosition(), Random::Rules().Range(0.0f, 360.0f));
}

Vec2 WaveManager::FindSpawnPosition(Vec2 center, float preferredAngle) const
{
    // Each try turns by half the minimum separation, 15 degrees at the default 30, and draws a new
    // radius, 1.25 to 1.75 around 1.5. If every try is blocked, the preferred angle is used at the
    // plain radius without a check.
    for (int attempt = 0; attempt < maxSpawnTries; ++attempt) {
        const float radius = std::max(MinRingRadius, spawnRadius + Random::Rules().Range(-RingJitter, RingJitter));
        const Vec2 spot = center + Direction(preferredAngle + float(attempt) * minAngleSeparation / 2) * radius;
        if (!Physics::OverlapCircle(spot, spawnClearRadius, spawnBlockerMask))
            return spot;
    }
    return center + Direction(preferredAngle) * spawnRadius;
}

float WaveManager::FacingAt(Vec2 spot) const
{
    const float campX = GetCampSpawnPivotPosition().x;
    const float axisX = spawnArea ? spawnArea->Owner().Position().x : campX;
    const float pixelsPerUnit = spawnArea && spawnArea->sprite ? std::max(1.0f, spawnArea->sprite.PixelsPerUnit()) : 1;
    // At 100 pixels per unit, a camp 1.5 units off the axis is 150 pixels off, within the default
    // tolerance of 200, so it counts as centred. A spot left of the axis then gives -1; with an
    // off-centre camp it gives 1. Without a spawn area the axis is the camp's own x.
    const bool campIsCentered =
        (campSpawnPivot || camp) && std::abs(campX - axisX) * pixelsPerUnit <= std::max(0.0f, campCenterTolerance);
    const float side = spot.x < axisX ? -1 : 1;
    return campIsCentered ? side : -side;
}

} // namespace tapgrove

#pragma once

#include "engine/content/Assets.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"
#include "game/presentation/IHoverInfoProvider.h"
#include "game/presentation/tweening/TweenSettings.h"
#include "game/units/humans/HumanLook.h"
#include "game/units/humans/HumanProfession.h"
#include "game/units/humans/ReservedSpots.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tapgrove {

class AudioClip;
class HumanSkeletonAnimationManager;
class HumanThoughtBubble;

/// One invader on the field: its stats, how it takes a hit and dies, how it moves, and its trips to the camp. Each of
/// those concerns has a source file of its own; `Worker` adds the night's work.
class HumanBase : public Component, public IHoverInfoProvider {
public:
    /// A human as it was saved.
    struct RestoredState {
        int hp = 0;
        int maxHP = 1;
        int armor = 0;
        /// Bare class names.
        std::vector<std::string> traitTypes;
        /// The round bonuses that those stats already include.
        int roundMaxHPBonus = 0;
        int roundArmorBonus = 0;
    };

    static void Describe(Fields<HumanBase>& fields);

    /// The boss template whose `BossLook` this is; null for any other text.
    static HumanBase* FindBossTemplate(std::string_view look);

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    // Identity.

    virtual HumanProfession Profession() const { return HumanProfession::Unknown; }
    /// The name of its template under `units/bosses/`; empty for an ordinary human.
    const std::string& BossLook() const { return bossLook; }
    const std::string& LocalizationKey() const { return localizationKey; }
    const std::string& FallbackDisplayName() const { return fallbackDisplayName; }
    void ApplyCustomDisplayName(std::string localizationKeyOverride, std::string fallbackNameOverride);
    std::string GetHoverInfo() const override;
    HumanThoughtBubble* ThoughtBubble() const { return thoughtBubble; }

    /// Both count only before the first frame.
    void SuppressNextTraitAssignment() { suppressInitialTraitAssignment = true; }
    void EnableSpawnAudioForNextStart() { pendingSpawnAudio = true; }

    // Stats.

    /// Below 0 after an overkill.
    int HP() const { return hp; }
    bool IsDead() const { return hp <= 0; }
    int GetMaxHP() const { return maxHP; }
    int GetArmorValue() const { return armor; }
    float GetReproductionChance() const { return reproductionChance; }
    bool IgnoresResourceBonuses() const { return ignoreResourceBonuses; }

    void SetCurrentHP(int value);
    /// A living human keeps at least 1 HP.
    void SetMaxHP(int value, bool preserveCurrentFraction);
    void IncreaseMaxHP(int amount);
    void RestoreHP(int amount);
    void SetArmorValue(int value);
    void SetReproductionChance(float value) { reproductionChance = Clamp01(value); }
    void AdjustReproductionChance(float delta) { SetReproductionChance(reproductionChance + delta); }
    void SetIgnoreResourceBonuses(bool value) { ignoreResourceBonuses = value; }

    /// Gives a new human exactly these stats and traits, an untraited base that agrees with them, and a record of the
    /// bonuses they include. It draws no traits of its own on its first frame.
    void Restore(const RestoredState& state);
    virtual void CopyStatsTo(HumanBase& target) const;

    // Damage and death. The dead ignore all of it.

    /// Before a click's damage: the human will lean away from that point.
    void RegisterHitLeanDirection(Vec2 hitPosition);
    void ApplyManualClickDamage(int damage, bool ignoreArmor, bool isCritical);
    /// For one human of a group hit, whose effect never sticks to it.
    void ApplyManualClickDamageAmbient(int damage, bool ignoreArmor, bool isCritical);
    virtual void TakeDamage(int damage);
    /// Goes straight through armor.
    virtual void ApplyPureDamage(int damage);
    /// More than its armor and HP can take.
    void TakeLethalDamage();
    /// On the human's own audio source.
    virtual void PlaySound(const AudioClip& clip);

    SceneObject& CoinCollectPivot() const { return Owner(); }
    Vec2 CoinCollectWorldPosition() const;

    // Facing, walking and looks.

    void ApplyFacingSign(float sign);
    void SetFacingDirection(float sign) { ApplyFacingSign(sign); }
    void SetFacingTowards(Vec2 point);
    void SetFacingTowards(const SceneObject* target);

    /// A straight walk that ends exactly at `target`, unless the human dies on the way.
    Routine MoveToPositionSmooth(Vec2 target, float speedMultiplierOverride = 1, Ref<SceneObject> facingTarget = {},
                                 std::optional<Vec2> facingPointOverride = {}, bool maintainCurrentFacing = false);
    float ComputeMoveDuration(Vec2 from, Vec2 to, float speedMultiplierOverride = 1) const;

    float VisualAlpha() const { return look.Alpha(); }
    void ApplyVisualAlpha(float alpha) { look.SetAlpha(alpha); }
    void StartVisibilityFade(float from, float to, float duration);
    /// The thought bubble and the health bar.
    void SetOverlayVisible(bool visible);

    // The night and the camp.

    /// Where it stands when it has no camp.
    Vec2 GetCampPosition() const;
    Vec2 GetCampWorldPosition() const { return GetCampPosition(); }
    void SetCampPosition(Vec2 position) { campPosition = position; }
    void MarkWorkPosition(Vec2 position) { lastWorkPosition = position; }

    /// The night's work. It ends early when the human dies or is destroyed.
    virtual Routine PerformEndAction(std::shared_ptr<ReservedSpots> reservedPositions);
    Routine GoToCampSleepAndReturn(std::shared_ptr<ReservedSpots> reserved);
    void ForceSleepAndReturn();
    bool IsForcedToRest() const { return bool(forcedSleepRoutine); }
    /// Walks to where the human it replaces last stood.
    void ResumeWorkFrom(const HumanBase* source);
    /// The clone, registered and with its work position marked; null when the roll fails.
    virtual HumanBase* TryReproduceAtCamp();
    std::optional<Vec2> TryFindClearPosition(const ReservedSpots::Ring& ring, const ReservedSpots& reserved,
                                             int maxAttempts) const;

    /// The night's work begins its departure pause.
    Event<> EndActionDelayStarted;

protected:
    /// Shuffles the items from `startIndex` up to, but without, `endIndex`.
    template <class T>
    static void ShuffleRange(std::vector<T>& list, std::size_t startIndex, std::size_t endIndex)
    {
        for (std::size_t end = std::min(endIndex, list.size()); end > startIndex + 1; --end)
            std::swap(list[end - 1], list[startIndex + Random::Rules().Index(end - startIndex)]);
    }
    template <class T>
    static void ShuffleList(std::vector<T>& list)
    {
        ShuffleRange(list, 0, list.size());
    }

    virtual std::string ResolveDisplayName() const;
    virtual std::string ResolveDamageInfo() const { return {}; }
    virtual void OnArrivedAtCamp();
    /// As the place to walk back to.
    void MarkWhereItStands();

    virtual void PlayHitSound();
    virtual void PlayHitReaction();
    virtual void PlayHitVfx(bool detachFromPivotIfDying);
    virtual void Die();
    virtual void PlayDieSound();
    virtual void HideAfterDeath();

    LayerMask endActionBlockerMask;
    float endActionDepartDelay = 0.25f;

private:
    /// What is known of the hit being dealt.
    struct Hit {
        /// Away from the hit, in the human's own frame and at most 1 long.
        Vec2 lean{0};
        /// The same as a direction in the world.
        Vec2 worldLean{0};
        float sideSign = 0;
        bool criticalClick = false;
        bool detachVfx = false;
    };

    void LoseHP(int amount, std::string_view kindOfDamage);
    void ReactToHit(int damage);

    SceneObject& FacingRoot() const;
    void ResetFacingScale();
    Routine FlipWhileIdle();
    bool IsIdleFacingPaused() const;
    void SuppressIdleFacing();
    void StartSwaying();
    void StopSwaying();
    void StopReeling();
    void PlayFootstep() const;
    Routine Fade(float from, float to, float duration);

    Routine RestAtCamp();
    Routine SleepOutOfTurn();
    RoutineHandle StartWalkFromCamp();
    void PassOnTraitsAndBonuses(HumanBase& clone) const;
    void ShowIdleThoughts() const;

    std::string localizationKey;
    std::string fallbackDisplayName;
    std::string bossLook;
    int maxHP = 30;
    int armor = 0;
    float reproductionChance = 0;
    Template<HumanBase> reproductionTemplate;

    float endActionMinRadius = 0.2f;
    float endActionMoveDuration = 0.35f;
    float moveSpeedMultiplier = 1;
    float campExitSpeedMultiplier = 1;
    float campSleepSeconds = 3;
    float campEnterFadeDuration = 0.1f;

    bool spawnPopEnabled = true;
    float spawnGrowDuration = 0.22f;
    float spawnSettleDuration = 0.12f;
    float spawnOvershootMultiplier = 1.2f;
    Ease spawnGrowEase = Ease::OutBack;
    Ease spawnSettleEase = Ease::InOutSine;

    Ref<SceneObject> facingScaleRoot;
    bool idleFacingEnabled = true;
    Vec2 idleFacingDelayRange{2, 4};
    float idleFacingFlipChance = 0.35f;
    Vec2 idleFacingSuppressRange{3, 5};

    bool useCustomDeathPhysicsSettings = false;
    HumanDeathPhysicsSettings customDeathPhysicsSettings;
    bool useCustomCriticalDeathPhysicsSettings = false;
    CriticalDeathPhysicsOverrides customCriticalDeathPhysicsSettings;
    Ref<HumanSkeletonAnimationManager> skeletonAnimationManager;

    int hp = 0;
    bool ignoreResourceBonuses = false;
    bool pendingSpawnAudio = false;
    bool suppressInitialTraitAssignment = false;
    Hit hit;
    HumanLook look;
    Ref<HumanThoughtBubble> thoughtBubble;
    std::optional<Vec2> campPosition;
    std::optional<Vec2> lastWorkPosition;

    /// The facing root's full size; the sign of x is the facing.
    Vec2 cachedUnflippedScale{1};
    int idleFacingPauseCount = 0;
    double idleFacingResumeTimestamp = 0;
    RoutineHandle idleFacingRoutine;
    RoutineHandle visibilityFadeRoutine;
    RoutineHandle forcedSleepRoutine;
};

} // namespace tapgrove

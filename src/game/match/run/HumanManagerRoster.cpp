// The humans on the field: who arrives, who dies, and what the others make of it.

#include "engine/core/Random.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/match/run/HumanManager.h"
#include "game/match/waves/WaveManager.h"
#include "game/presentation/tooltips/TapTutorialUI.h"
#include "game/progression/enhancements/HealthCapacityReduceEnhanceBehaviour.h"
#include "game/progression/shop/ShopManager.h"
#include "game/progression/skills/SkillManager.h"
#include "game/units/camp/ResourceManager.h"
#include "game/units/humans/HumanBase.h"
#include "game/units/overlays/HumanThoughtBubble.h"

namespace tapgrove {
namespace {

constexpr std::string_view TapHintPrefKey = "tut_tap";

bool IsLiving(const Ref<HumanBase>& human)
{
    return human && !human->IsDoomed() && human->HP() > 0;
}

} // namespace

// Null and repeated registrations are ignored, so bonuses are not applied twice. During a restore
// it stops after the hint, since RestoreHuman passes on the round bonuses and the penalty itself.
void HumanManager::RegisterHuman(HumanBase* human)
{
    if (!human || std::find(alive.begin(), alive.end(), human) != alive.end())
        return;
    alive.push_back(human);
    ShowTapHintOnce(*human);
    if (restoringState)
        return;

    if (const Ref<ResourceManager> stockpile = ResourceManager::Instance())
        stockpile->ApplyCurrentBonuses(human);
    ApplyRoundBonus(*human);
    HealthCapacityReduceEnhanceBehaviour::ApplyPenaltyToHuman(human);
}

void HumanManager::ShowTapHintOnce(HumanBase& human)
{
    if (!_tutTemplate || Prefs::GetInt(TapHintPrefKey) != 0)
        return;
    SceneObject* canvas = Scene::FindObject("Canvas");
    if (!canvas)
        return;

    TapTutorialUI& hint = Instantiate(*_tutTemplate, {.parent = canvas});
    hint.Initialize(&human, Camera::Main());
    hint.Owner().SetActive(true);
    // Written only once the hint exists. If the template or the canvas is missing, a later human
    // gets another chance to show it.
    Prefs::SetInt(TapHintPrefKey, 1);
    Prefs::Save();
}

// Leaving the field also counts as coming back from forced sleep, so a sleeper that dies does not
// keep the end turn blocked.
void HumanManager::UnregisterHuman(HumanBase* human)
{
    std::erase(alive, human);
    NotifyForcedSleepReturned(human);
}

void HumanManager::PruneHumans()
{
    std::erase_if(alive, std::not_fn(IsLiving));
    // A sleeper that is gone will never report back.
    if (std::erase_if(forcedSleepPending, std::not_fn(IsLiving)) > 0)
        AllowEndTurnUnlessSleeperIsAway();
}

void HumanManager::SafeNotifyHumanDied(HumanBase* human)
{
    if (const Ref<HumanManager> run = Instance())
        run->NotifyHumanDied(human);
    else
        Log::Warning("HumanManager missing when handling death; skipping wave clear logic.");
}

// The dead human leaves the list first, and the clear check runs last, after coins and skills have
// reacted. A kill reward of 3 is queued as coins from the human, one of -2 is taken from the
// balance directly, and 0 does neither.
void HumanManager::NotifyHumanDied(HumanBase* human)
{
    UnregisterHuman(human);
    if (const Ref<ShopManager> shop = ShopManager::Instance()) {
        if (shop->KillReward() > 0)
            shop->EnqueueCoinReward(human, shop->KillReward());
        else if (shop->KillReward() < 0)
            shop->AddCoins(shop->KillReward());
    }
    if (const Ref<SkillManager> skills = SkillManager::Instance())
        skills->HandleHumanKilled(human);
    TryHandleWaveClearedWithSlowMotion();
}

void HumanManager::NotifyManualCriticalHit(HumanBase* source)
{
    if (nonTargetCriticalBubbleChance <= 0)
        return;
    ForEachLivingHuman([&](HumanBase& human) {
        // Each human other than the source rolls for itself: at a chance of 0.2 a roll of 0.15
        // shows the bubble and one of 0.35 does not.
        if (&human == source || Random::Effects().Value() > nonTargetCriticalBubbleChance)
            return;
        if (HumanThoughtBubble* bubble = human.ThoughtBubble())
            bubble->ShowHit(true, false);
    });
}

void HumanManager::ForEachLivingHuman(const std::function<void(HumanBase&)>& action) const
{
    if (!action)
        return;
    for (const Ref<HumanBase>& human : std::vector(alive)) {
        // Checked just before each call, because the action may have killed someone further along
        // the copy. Humans registered meanwhile are not in the copy and are not visited.
        if (IsLiving(human))
            action(*human);
    }
}

bool HumanManager::HasLivingHumans() const
{
    return std::any_of(alive.begin(), alive.end(), IsLiving);
}

// Without a wave manager the controller's own position serves as the spawn point.
Vec2 HumanManager::GetSpawnPositionNearCamp() const
{
    const WaveManager* waves = GetWaveManager();
    return waves ? waves->GetSpawnPositionNearCamp() : Owner().Position();
}

} // namespace tapgrove

/*
 * Turns a pointer press on the field into a game action. Each update first checks for a camera and
 * a run that is listening, then converts the press to a world point, picks the frontmost target
 * there and handles it by kind. Humans and the house cost a click from the budget; a resource
 * click is offered to the skill manager without spending one here.
 */
#include "game/match/input/PlayerInputController.h"

#include "engine/content/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiEvents.h"
#include "game/match/input/ClickManager.h"
#include "game/match/input/ClickTargetProxy.h"
#include "game/match/run/HumanManager.h"
#include "game/progression/skills/SkillManager.h"
#include "game/units/camp/HouseStructure.h"
#include "game/units/humans/HumanBase.h"
#include "game/units/resources/IResourceHealthBonusListener.h"

namespace tapgrove {
namespace {

SceneObject& TargetOf(const Collider& collider)
{
    // A proxy that has lost its target is ignored, and the collider's own object is used.
    const auto* proxy = collider.Owner().Get<Game::ClickTargetProxy>();
    return proxy && proxy->Target() ? *proxy->TargetObject() : collider.Owner();
}

/// A press goes to the highest: living humans come first, and what stands lower on the screen is in front.
std::pair<bool, float> Precedence(const SceneObject& target)
{
    // Pairs compare their first part first: a living human at y 3 gives {true, -3} and beats a
    // house at y 1 with {false, -1}. Dead humans rank with everything else, by height alone.
    const HumanBase* human = target.Get<HumanBase>();
    return {human && !human->IsDead(), -target.Position().y};
}

/// Without a budget every click is free.
bool SpendClick()
{
    const Ref<ClickManager> clicks = ClickManager::Instance();
    if (!clicks || clicks->TryConsumeOne())
        return true;
    Log::Info("No remaining clicks.");
    return false;
}

void HandlePress(SceneObject& target, Vec2 worldPoint)
{
    const Ref<SkillManager> skills = SkillManager::Instance();
    // This branch returns in every case, so a press on a human never goes on to a node or the
    // house.
    if (HumanBase* human = target.Get<HumanBase>()) {
        if (!SpendClick())
            return;
        if (skills)
            skills->ExecuteClickSkill(human, worldPoint);
        else
            Log::Warning("SkillManager instance missing.");
        return;
    }

    // The search includes parents, so a collider on a child object still finds its node. If the
    // skill manager declines the click, the house gets its turn.
    auto* node = target.GetInParents<IResourceHealthBonusListener>();
    if (node && skills && skills->TryHandleResourceClick(node))
        return;
    // The house is looked up before `SpendClick`, so a press on anything else costs nothing.
    // Without a skill manager the damage is 1.
    if (HouseStructure* house = target.Get<HouseStructure>(); house && SpendClick())
        house->ApplyClickDamage(skills ? skills->RollClickDamage().damage : 1);
}

} // namespace

void PlayerInputController::Describe(Fields<PlayerInputController>& fields)
{
    fields.Add("cam", &PlayerInputController::cam);
}

SceneObject* PlayerInputController::TargetAt(Vec2 worldPoint, LayerMask mask)
{
    SceneObject* best = nullptr;
    for (const Collider* collider : Physics::OverlapPoint(worldPoint, mask)) {
        SceneObject& target = TargetOf(*collider);
        // Of two that stand level, the later one is drawn in front.
        if (!best || Precedence(target) >= Precedence(*best))
            best = &target;
    }
    return best;
}

bool PlayerInputController::IsListening()
{
    // A scene without a run has nothing to lock, so it listens.
    const HumanManager* run = HumanManager::Instance();
    return !run || (!run->IsInteractionLocked() && !run->IsWaveSpawning());
}

void PlayerInputController::OnUpdate()
{
    const Camera* camera = cam ? cam.Get() : Camera::Main();
    if (!camera || !IsListening())
        return;

    if (Input::WasPressed() && !UiEvents::IsPointerOverUi()) {
        const Vec2 worldPoint = camera->ScreenToWorld(Input::PointerPosition());
        if (SceneObject* target = TargetAt(worldPoint))
            HandlePress(*target, worldPoint);
    }
    if (Input::WasKeyPressed(Key::Space))
        Log::Info("Turn Ended");
}

} // namespace tapgrove

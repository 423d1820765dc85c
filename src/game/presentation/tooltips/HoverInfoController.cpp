/*
 * Samples the pointer at intervals rather than every frame. While it is pressed, a probe looks up
 * the world object under it and passes that object's text to the tooltip; once it is released, the
 * same ticks run down the delay before hiding.
 */
#include "game/presentation/tooltips/HoverInfoController.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiEvents.h"
#include "game/match/input/PlayerInputController.h"
#include "game/presentation/IHoverInfoProvider.h"
#include "game/presentation/tooltips/HoverTooltipUI.h"

namespace tapgrove {

void HoverInfoController::Describe(Fields<HoverInfoController>& fields)
{
    fields.Add("tooltipUI", &HoverInfoController::tooltipUI);
    fields.Add("hoverMask", &HoverInfoController::hoverMask);
    fields.Add("updateInterval", &HoverInfoController::updateInterval);
    fields.Add("hideDelay", &HoverInfoController::hideDelay);
}

void HoverInfoController::OnCreate()
{
    if (!tooltipUI)
        tooltipUI = Scene::Find<HoverTooltipUI>(Search::All);
}

void HoverInfoController::OnUpdate()
{
    if (!tooltipUI || !Camera::Main())
        return;
    sinceLastProbe += Time::Delta();
    if (sinceLastProbe < updateInterval)
        return;
    // The whole time since the last tick is charged to the timer, not one frame. With frames of
    // 0.016 and an interval of 0.05, the fourth frame ticks with 0.064.
    const float elapsed = std::exchange(sinceLastProbe, 0.0f);

    if (Input::IsPressed()) {
        // Refilled at each tick of a press, whether or not anything is hit, so the delay counts
        // from about the lift.
        hideTimer = hideDelay;
        Probe();
    } else if (hideTimer) {
        *hideTimer -= elapsed;
        if (*hideTimer <= 0) {
            hideTimer.reset();
            tooltipUI->Hide();
        }
    }
}

void HoverInfoController::Probe() const
{
    // A finger on a panel or a card is not asking about what lies behind it.
    if (UiEvents::IsPointerOverUi())
        return;
    const Vec2 touch = Input::PointerPosition();
    const SceneObject* target = PlayerInputController::TargetAt(Camera::Main()->ScreenToWorld(touch), hoverMask);
    // The object hit may be a part of the provider, hence the search through its parents. Finding
    // none leaves the last tooltip up.
    if (const IHoverInfoProvider* provider = target ? target->GetInParents<IHoverInfoProvider>() : nullptr)
        tooltipUI->Show(provider->GetHoverInfo(), touch);
}

} // namespace tapgrove

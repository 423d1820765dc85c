/*
 * Keeps a hint on a human through the anchor it inherits from, and destroys it when its time is up
 * or the human is gone.
 */
#include "game/presentation/tooltips/TapTutorialUI.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/units/humans/HumanBase.h"

namespace tapgrove {

void TapTutorialUI::Describe(Fields<TapTutorialUI>& fields)
{
    fields.Include<ScreenAnchor>();
    fields.Add("activeTime", &TapTutorialUI::activeTime);
}

void TapTutorialUI::Initialize(HumanBase* human, Camera* camera)
{
    Follow(human ? &human->Owner() : nullptr, camera);
}

void TapTutorialUI::OnUpdate()
{
    // Runs from the first update, so the authored value is the longest the hint can last.
    activeTime -= Time::Delta();
    const SceneObject* target = FollowTarget();
    // A killed human lingers while it is flung off the screen.
    const HumanBase* human = target && target->IsActive() ? target->Get<HumanBase>() : nullptr;
    // An inactive target counts as no human, so one that is put away without dying ends the hint
    // too.
    if (!human || human->IsDead() || activeTime <= 0)
        Hide();
}

void TapTutorialUI::Hide() const
{
    Owner().Destroy();
}

} // namespace tapgrove

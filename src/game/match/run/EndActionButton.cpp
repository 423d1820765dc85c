/*
 * Connects the button on its object to the end of the turn. The button's state and the warning are
 * polled every frame, so changes in the run or the click budget need not be reported here.
 */
#include "game/match/run/EndActionButton.h"

#include "engine/content/Fields.h"
#include "engine/ui/controls/Button.h"
#include "game/match/TrackingData.h"
#include "game/match/input/ClickManager.h"
#include "game/match/run/HumanManager.h"

namespace tapgrove {

void EndActionButton::Describe(Fields<EndActionButton>& fields)
{
    fields.Add("_warningText", &EndActionButton::_warningText);
}

void EndActionButton::OnCreate()
{
    button = Owner().GetOrAdd<Button>();
    button->onClick.Add(this, [] {
        if (const Ref<HumanManager> run = HumanManager::Instance())
            run->TriggerEndActions();
        TrackingData::LogUiClick("end_turn_btn");
    });
}

void EndActionButton::OnUpdate()
{
    const HumanManager* run = HumanManager::Instance();
    // Without a run the button is disabled, as it is while the run is locked or no human lives.
    button->SetInteractable(run && !run->IsInteractionLocked() && run->HasLivingHumans());
    if (const ClickManager* clicks = ClickManager::Instance(); clicks && _warningText)
        _warningText->SetActive(clicks->Remaining() <= 0);
}

} // namespace tapgrove

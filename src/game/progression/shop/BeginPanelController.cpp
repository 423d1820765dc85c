/*
 * Runs the opening gift, where a free skill and a purse of coins compete for a single choice.
 * ShowOffers readies the coin button and then opens the skill panel with its prices set to zero.
 * Either choice ends in HandleSelectionFinished, which turns the button off and closes the panel.
 * The base class holds the lock that keeps a second choice from counting.
 */
#include "game/progression/shop/BeginPanelController.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/progression/offers/SkillChoiceUI.h"
#include "game/progression/skills/SkillManager.h"

namespace tapgrove {

void BeginPanelController::Describe(Fields<BeginPanelController>& fields)
{
    fields.Include<RewardPanel>();
    fields.Add("skillChoiceUI", &BeginPanelController::skillChoiceUI);
    fields.Add("coinButton", &BeginPanelController::coinButton);
    fields.Add("coinSpawnAnchor", &BeginPanelController::coinSpawnAnchor);
    fields.Add("coinAmountText", &BeginPanelController::coinAmountText);
    fields.Add("coinReward", &BeginPanelController::coinReward).Min(0);
}

void BeginPanelController::OnDisable()
{
    RewardPanel::OnDisable();
    if (coinButton)
        coinButton->onClick.Remove(this);
}

bool BeginPanelController::ShowOffers(int count)
{
    PrepareCoinButton();
    const SkillManager* skills = SkillManager::Instance();
    // False tells the base Show that there is nothing to offer, and it calls back at once.
    if (!skills)
        return false;
    const std::vector<SkillOption> offers = MadeFree(skills->DrawSkillOptions(count));
    Log::Info(" BeginPanelController: Drawn {} skill options for free selection.", offers.size());
    if (offers.empty() || !skillChoiceUI)
        return false;
    skillChoiceUI->Show(offers, {this, &BeginPanelController::HandleSelectionFinished}, true);
    return true;
}

void BeginPanelController::HideOffers()
{
    if (skillChoiceUI)
        skillChoiceUI->Hide();
}

void BeginPanelController::PrepareCoinButton()
{
    if (coinAmountText)
        coinAmountText->SetText(std::to_string(coinReward));
    if (!coinButton)
        return;
    coinButton->SetInteractable(true);
    coinButton->Owner().SetActive(true);
    // Removed before it is added, so showing the panel twice does not leave two handlers that
    // would pay a reward of 8 as 16.
    coinButton->onClick.Remove(this);
    coinButton->onClick.Add(this, &BeginPanelController::HandleCoinButtonClicked);
}

void BeginPanelController::HandleCoinButtonClicked()
{
    // Once a skill has been picked the panel may still be sliding out; a click in that time must
    // not pay as well.
    if (!AwaitsChoice())
        return;
    GiveCoins(coinSpawnAnchor ? *coinSpawnAnchor : coinButton->Owner(), coinReward);
    // The skills leave with the panel, and must not be snatched on their way out.
    if (skillChoiceUI)
        skillChoiceUI->Withdraw();
    HandleSelectionFinished();
}

void BeginPanelController::HandleSelectionFinished()
{
    // Close slides the panel out over time, so the button is turned off before it starts.
    if (coinButton)
        coinButton->SetInteractable(false);
    Close();
}

} // namespace tapgrove

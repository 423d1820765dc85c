#pragma once

#include "game/progression/shop/RewardPanel.h"

namespace tapgrove {

class Button;
class SkillChoiceUI;
class Text;

/// The gift before the first wave of a fresh run: one of a few skills, or a purse of coins.
class BeginPanelController : public RewardPanel {
public:
    static void Describe(Fields<BeginPanelController>& fields);

    void OnDisable() override;

private:
    bool ShowOffers(int count) override;
    void HideOffers() override;
    void PrepareCoinButton();
    void HandleCoinButtonClicked();
    void HandleSelectionFinished();

    Ref<SkillChoiceUI> skillChoiceUI;
    Ref<Button> coinButton;
    /// Where the coins start; the button by default.
    Ref<SceneObject> coinSpawnAnchor;
    Ref<Text> coinAmountText;
    int coinReward = 8;
};

} // namespace tapgrove

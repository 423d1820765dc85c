#pragma once

#include "game/progression/shop/RewardPanel.h"

namespace tapgrove {

class EnhancementChoiceUI;

/// The reward after a boss: one of a few enhancements, with some coins on top.
class BossEnhancementRewardPanel : public RewardPanel {
public:
    static void Describe(Fields<BossEnhancementRewardPanel>& fields);

    void OnDisable() override;

private:
    bool ShowOffers(int count) override;
    void HideOffers() override;

    Ref<EnhancementChoiceUI> enhancementChoiceUI;
    /// The shop shows the same offer panel, so this one borrows it and keeps it here while it is up.
    Ref<SceneObject> offerDock;
    int coinRewardOnSelect = 10;

    Ref<SceneObject> borrowedFrom;
};

} // namespace tapgrove

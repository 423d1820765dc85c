/*
 * Offers free enhancements after a boss through a choice panel that it shares with the shop. While
 * the offers are up, that panel can be moved under this one's dock and carries an observer that
 * pays coins for the clicked card. HideOffers undoes both, and it runs after the slide-out or when
 * the component is disabled.
 */
#include "game/progression/shop/BossEnhancementRewardPanel.h"

#include "engine/content/Fields.h"
#include "engine/scene/Scene.h"
#include "game/progression/enhancements/EnhancementManager.h"
#include "game/progression/offers/EnhancementChoiceUI.h"
#include "game/progression/offers/EnhancementOfferWidget.h"

namespace tapgrove {

void BossEnhancementRewardPanel::Describe(Fields<BossEnhancementRewardPanel>& fields)
{
    fields.Include<RewardPanel>();
    fields.Add("enhancementChoiceUI", &BossEnhancementRewardPanel::enhancementChoiceUI);
    fields.Add("offerDock", &BossEnhancementRewardPanel::offerDock);
    fields.Add("coinRewardOnSelect", &BossEnhancementRewardPanel::coinRewardOnSelect).Min(0);
}

void BossEnhancementRewardPanel::OnDisable()
{
    RewardPanel::OnDisable();
    // Cancelling the slide also drops its ending, so the borrowed panel has to be given back here.
    // While the scene unloads there is no point in moving it home.
    if (IsVisible() && !Scene::IsUnloading())
        Dismiss();
}

bool BossEnhancementRewardPanel::ShowOffers(int count)
{
    const Ref<EnhancementManager> enhancements = EnhancementManager::Instance();
    if (!enhancements || !enhancementChoiceUI)
        return false;
    const std::vector<EnhancementOption> offers = MadeFree(enhancements->DrawEnhancementOptions(count));
    if (offers.empty())
        return false;

    if (offerDock) {
        // The old parent must be read before the move, or there would be no way back.
        borrowedFrom = enhancementChoiceUI->Owner().Parent();
        enhancementChoiceUI->Owner().SetParent(offerDock);
    }
    const auto payBonus = [this](const EnhancementOption&, const EnhancementOfferWidget& card) {
        GiveCoins(card.Owner(), coinRewardOnSelect);
    };
    enhancementChoiceUI->SetOptionClickObserver({this, payBonus});
    enhancementChoiceUI->Show(offers, {this, [this] { Close(); }});
    return true;
}

void BossEnhancementRewardPanel::HideOffers()
{
    if (!enhancementChoiceUI)
        return;
    // Without this, a later purchase in the shop's use of the same panel would pay the bonus too.
    enhancementChoiceUI->SetOptionClickObserver({});
    enhancementChoiceUI->Hide();
    // Taking the parent out makes a second call harmless; it is null when no dock was used.
    if (SceneObject* home = std::exchange(borrowedFrom, nullptr))
        enhancementChoiceUI->Owner().SetParent(home);
}

} // namespace tapgrove

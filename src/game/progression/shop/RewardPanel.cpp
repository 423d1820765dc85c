/*
 * Drives the life of a reward panel from Show to the callback. A derived class supplies the offers
 * and calls Close when a choice is made; the offers stay until the slide-out has ended.
 */
#include "game/progression/shop/RewardPanel.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "game/progression/shop/ShopManager.h"

namespace tapgrove {

void RewardPanel::Describe(Fields<RewardPanel>& fields)
{
    fields.Add("optionCount", &RewardPanel::optionCount).Min(1);
    fields.Add("panelRoot", &RewardPanel::panelRoot);
    fields.Include(&RewardPanel::presentation);
}

void RewardPanel::OnCreate()
{
    presentation.Prepare(*this, panelRoot ? panelRoot.Get() : &Owner());
}

void RewardPanel::Show(Action onFinished)
{
    if (visible)
        return;
    selectionLocked = false;
    visible = ShowOffers(optionCount);
    // Without offers nothing slides, and the callback is not stored.
    if (!visible)
        return onFinished();
    onClosed = std::move(onFinished);
    presentation.SlideIn();
}

void RewardPanel::GiveCoins(const SceneObject& from, int amount)
{
    if (const Ref<ShopManager> wallet = ShopManager::Instance())
        wallet->EnqueueCoinRewardFromScreen(from.Position(), amount);
}

void RewardPanel::Close()
{
    if (!AwaitsChoice())
        return;
    // Locked before the slide, so a second choice on the way out is ignored.
    selectionLocked = true;
    const auto finish = [this] {
        // The panel is dismissed and the callback taken out before it runs, so the callback may
        // call Show again.
        Dismiss();
        onClosed.Take()();
    };
    presentation.SlideOut({this, finish});
}

void RewardPanel::Dismiss()
{
    visible = false;
    HideOffers();
}

} // namespace tapgrove

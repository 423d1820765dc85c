/*
 * Runs a panel of cards from opening to the end of a selection. Open stores the finish callback
 * and hands the cards out to setUp; CompleteSelection closes the panel and runs the callback,
 * while Hide and Withdraw discard it. The template's members are defined here, so a new kind of
 * panel needs its own explicit instantiation at the end.
 */
#include "game/progression/offers/OfferPanel.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "game/progression/offers/EnhancementChoiceUI.h"
#include "game/progression/offers/EnhancementOfferWidget.h"
#include "game/progression/offers/PotionChoiceUI.h"
#include "game/progression/offers/PotionOfferWidget.h"
#include "game/progression/offers/SkillChoiceOptionWidget.h"
#include "game/progression/offers/SkillChoiceUI.h"
#include "game/progression/shop/ShopManager.h"

namespace tapgrove {

template <class Self, class Widget>
void OfferPanel<Self, Widget>::Describe(Fields<OfferPanel>& fields)
{
    fields.Add("panelRoot", &OfferPanel::panelRoot);
    fields.Add("optionWidgets", &OfferPanel::optionWidgets);
    fields.Add("skipButton", &OfferPanel::skipButton);
    fields.Add("prewarmStrings", &OfferPanel::prewarmStrings);
}

template <class Self, class Widget>
void OfferPanel<Self, Widget>::OnCreate()
{
    // A panel that fails to register stops here, before it touches its button or cards.
    if (!Register())
        return;
    if (skipButton)
        skipButton->onClick.Add(this, &OfferPanel::SkipSelection);
    for (const Widget* widget : optionWidgets) {
        if (widget)
            widget->Prewarm(prewarmStrings);
    }
    // A panel that was authored inactive is created by its first showing.
    if (!visible)
        Hide();
}

template <class Self, class Widget>
void OfferPanel<Self, Widget>::Open(std::size_t count, Action onFinished,
                                    const std::function<void(Widget&, std::size_t)>& setUp)
{
    // The callback and the flag are set before the root is activated, since activation may run
    // OnCreate. That hides a panel not marked visible, which would drop the callback.
    onSelectionFinished = std::move(onFinished);
    visible = true;
    Root().SetActive(true);
    for (std::size_t i = 0; i < optionWidgets.size(); ++i) {
        if (!optionWidgets[i])
            continue;
        // With three cards and two options, cards 0 and 1 are set up and card 2 hides. Options
        // beyond the last card are not shown.
        if (i < count)
            setUp(*optionWidgets[i], i);
        else
            optionWidgets[i]->Hide();
    }
}

template <class Self, class Widget>
void OfferPanel<Self, Widget>::Hide()
{
    Withdraw();
    Root().SetActive(false);
    for (Widget* widget : optionWidgets) {
        if (widget)
            widget->Hide();
    }
}

template <class Self, class Widget>
void OfferPanel<Self, Widget>::Withdraw()
{
    onSelectionFinished = {};
    visible = false;
}

template <class Self, class Widget>
void OfferPanel<Self, Widget>::CompleteSelection()
{
    // Taken out before closing, because both Withdraw and Hide clear it.
    const Action onFinished = onSelectionFinished.Take();
    if (const ShopManager* shop = ShopManager::Instance(); shop && shop->IsAnimatingExit())
        Withdraw();
    else
        Hide();
    // Runs last, so the callback can open this panel again without the new showing being closed.
    onFinished();
}

template class OfferPanel<SkillChoiceUI, SkillChoiceOptionWidget>;
template class OfferPanel<PotionChoiceUI, PotionOfferWidget>;
template class OfferPanel<EnhancementChoiceUI, EnhancementOfferWidget>;

} // namespace tapgrove

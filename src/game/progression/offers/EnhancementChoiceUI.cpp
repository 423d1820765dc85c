/*
 * Fills the panel's cards with enhancements and turns a tap into a purchase. The tap reaches the
 * observer first, then HandleOptionSelected, which completes the selection only once the manager
 * has accepted the purchase.
 */
#include "game/progression/offers/EnhancementChoiceUI.h"

#include "game/progression/enhancements/EnhancementManager.h"
#include "game/progression/offers/EnhancementOfferWidget.h"

namespace tapgrove {

void EnhancementChoiceUI::Show(const std::vector<EnhancementOption>& options, Action onFinished)
{
    // Fixed for this showing: an observer set after Show hears nothing.
    const bool observed = bool(optionClickedObserver);
    Open(options.size(), std::move(onFinished), [&](EnhancementOfferWidget& card, std::size_t i) {
        const auto tap = [this, observed, tapped = Ref(card)](const EnhancementOption& option) {
            if (observed && IsVisible())
                optionClickedObserver(option, *tapped);
            return HandleOptionSelected(option);
        };
        card.Setup(options[i], {this, tap});
    });
}

bool EnhancementChoiceUI::HandleOptionSelected(const EnhancementOption& option)
{
    const Ref<EnhancementManager> enhancements = EnhancementManager::Instance();
    if (!IsVisible() || !enhancements || !enhancements->TryPurchaseEnhancement(option))
        return false;
    CompleteSelection();
    return true;
}

void EnhancementChoiceUI::CompleteSelection()
{
    // Cleared before the base runs the finish callback, so an observer set by that callback
    // survives.
    optionClickedObserver = {};
    OfferPanel::CompleteSelection();
}

} // namespace tapgrove

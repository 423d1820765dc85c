#pragma once

#include "game/progression/enhancements/EnhancementDefinition.h"
#include "game/progression/offers/OfferPanel.h"

namespace tapgrove {

class EnhancementOfferWidget;

/// The enhancements on offer, in the shop or after a boss. One purchase ends the selection.
class EnhancementChoiceUI : public OfferPanel<EnhancementChoiceUI, EnhancementOfferWidget> {
public:
    using ClickObserver = Callback<void(const EnhancementOption&, EnhancementOfferWidget&)>;

    void Show(const std::vector<EnhancementOption>& options, Action onFinished);
    /// Set before `Show`, it hears of a tap before the card is bought. It lasts until the selection is complete.
    void SetOptionClickObserver(ClickObserver observer) { optionClickedObserver = std::move(observer); }
    bool HandleOptionSelected(const EnhancementOption& option);
    void CompleteSelection() override;

private:
    ClickObserver optionClickedObserver;
};

} // namespace tapgrove

#pragma once

#include "game/progression/enhancements/EnhancementDefinition.h"
#include "game/progression/offers/OfferCard.h"

namespace tapgrove {

/// The card of an enhancement on offer.
class EnhancementOfferWidget : public OfferWidget<EnhancementId> {
    void LocalizeOption() override;
};

} // namespace tapgrove

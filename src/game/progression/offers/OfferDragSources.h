#pragma once

#include "game/progression/enhancements/EnhancementDefinition.h"
#include "game/progression/offers/OfferDrag.h"
#include "game/progression/potions/PotionDefinition.h"
#include "game/progression/skills/SkillId.h"

namespace tapgrove {

/// Drags a skill offer to the backpack.
class SkillOfferDragSource : public OfferDrag {
public:
    SkillOfferDragSource() : OfferDrag("SkillOfferPlaceholder") {}

    SkillOption Option() const { return OptionOf<SkillId>(); }
};

/// Drags a potion offer to the potion bar.
class PotionOfferDragSource : public OfferDrag {
public:
    PotionOfferDragSource() : OfferDrag("PotionOfferPlaceholder") {}

    PotionOption Option() const { return OptionOf<PotionId>(); }
};

/// Lifts an enhancement offer, which no slot takes.
class EnhancementOfferDragSource : public OfferDrag {
public:
    EnhancementOfferDragSource() : OfferDrag("EnhancementOfferPlaceholder") {}

    EnhancementOption Option() const { return OptionOf<EnhancementId>(); }
};

} // namespace tapgrove

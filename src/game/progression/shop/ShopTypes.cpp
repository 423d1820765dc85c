/*
 * Registers the component classes around shopping with the engine's `Types` registry, one call for
 * each group that works together. The classes are passed as template arguments, so their headers
 * are included here. The function keeps no state of its own and takes no part in a visit.
 */
#include "game/progression/shop/ShopTypes.h"

#include "engine/content/Types.h"
#include "game/progression/backpack/CardSlot.h"
#include "game/progression/backpack/PotionInventoryCard.h"
#include "game/progression/backpack/PotionInventoryPanel.h"
#include "game/progression/backpack/SkillInventoryCard.h"
#include "game/progression/backpack/SkillInventoryPanel.h"
#include "game/progression/backpack/SkillInventorySellZone.h"
#include "game/progression/offers/EnhancementChoiceUI.h"
#include "game/progression/offers/EnhancementOfferWidget.h"
#include "game/progression/offers/OfferDragSources.h"
#include "game/progression/offers/PotionChoiceUI.h"
#include "game/progression/offers/PotionOfferWidget.h"
#include "game/progression/offers/SkillChoiceOptionWidget.h"
#include "game/progression/offers/SkillChoiceUI.h"
#include "game/progression/shop/BeginPanelController.h"
#include "game/progression/shop/BossEnhancementRewardPanel.h"
#include "game/progression/shop/ShopManager.h"

namespace tapgrove {

void RegisterShopTypes()
{
    Types::AddComponents<ShopManager, BeginPanelController, BossEnhancementRewardPanel>();
    // The skill, potion and enhancement offers follow one pattern: the choice panel, the widget
    // and the drag source. A new kind of offer fits in as another such line.
    Types::AddComponents<SkillChoiceUI, SkillChoiceOptionWidget, SkillOfferDragSource>();
    Types::AddComponents<PotionChoiceUI, PotionOfferWidget, PotionOfferDragSource>();
    Types::AddComponents<EnhancementChoiceUI, EnhancementOfferWidget, EnhancementOfferDragSource>();
    // The two card bars match but for the sell zone, which is listed for skills alone.
    Types::AddComponents<SkillInventoryPanel, SkillInventorySlot, SkillInventoryCard, SkillInventorySellZone>();
    Types::AddComponents<PotionInventoryPanel, PotionInventorySlot, PotionInventoryCard>();
}

} // namespace tapgrove

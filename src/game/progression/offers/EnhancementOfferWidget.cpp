/*
 * Rewords the card from a freshly created option of the same enhancement; without a manager or a
 * definition the old texts stay.
 */
#include "game/progression/offers/EnhancementOfferWidget.h"

#include "game/progression/enhancements/EnhancementManager.h"

namespace tapgrove {

void EnhancementOfferWidget::LocalizeOption()
{
    const Ref<EnhancementManager> enhancements = EnhancementManager::Instance();
    if (const EnhancementDefinition* definition = enhancements ? enhancements->GetDefinition(option.id) : nullptr)
        Reword(enhancements->CreateOption(*definition));
}

} // namespace tapgrove

#pragma once

#include "engine/content/FieldList.h"
#include "game/progression/enhancements/EnhancementEffect.h"

namespace tapgrove {

class PotionInventoryPanel;

/// Adds slots to the potion bar. A scene starts without extra slots.
class PotionInventoryCapacityEnhanceBehaviour : public AmountEnhancementEffect {
public:
    PotionInventoryCapacityEnhanceBehaviour() : AmountEnhancementEffect(2) {}
    static void Describe(Fields<PotionInventoryCapacityEnhanceBehaviour>& fields);

    void OnReapply(const EnhancementRuntimeContext& context) const override;

    /// For a bar that has just been created: it gets the extra slots, now and from now on.
    static void ApplyExistingBonus(PotionInventoryPanel* panel);
    static void ResetStaticsBeforeSceneLoad();
};

} // namespace tapgrove

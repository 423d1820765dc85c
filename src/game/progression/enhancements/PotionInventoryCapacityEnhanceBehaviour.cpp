/*
 * Keeps the total of extra potion slots outside the bar and pushes it there whenever either
 * changes. The effect and a newly created bar may come in either order: the effect updates the
 * total and then the bar, while a new bar registers itself and receives the total that stands.
 */
#include "game/progression/enhancements/PotionInventoryCapacityEnhanceBehaviour.h"

#include "engine/content/Fields.h"
#include "engine/scene/Scene.h"
#include "game/progression/backpack/PotionInventoryPanel.h"
#include "game/progression/enhancements/SceneTotal.h"

namespace tapgrove {
namespace {

struct ExtraPotionSlots : SceneTotal {
    void ApplyToBar()
    {
        if (!bar)
            bar = Scene::Find<PotionInventoryPanel>();
        // Without a bar the total is still kept, and ApplyExistingBonus hands it over later.
        if (bar)
            bar->SetAdditionalSlots(Total());
    }

    /// A new scene's bar is created before the load is announced, and so has to give the old slots back.
    void Reset() override
    {
        // The total is reset first, so that the bar is given the new value and not the old one.
        SceneTotal::Reset();
        ApplyToBar();
    }

    Ref<PotionInventoryPanel> bar;
};

} // namespace

void PotionInventoryCapacityEnhanceBehaviour::Describe(Fields<PotionInventoryCapacityEnhanceBehaviour>& fields)
{
    fields.Add("slotIncrease", &PotionInventoryCapacityEnhanceBehaviour::amount).Min(1);
}

void PotionInventoryCapacityEnhanceBehaviour::OnReapply(const EnhancementRuntimeContext&) const
{
    auto& slots = AppLocal<ExtraPotionSlots>();
    slots.SetContribution(*this, amount);
    // The bar receives the whole total, not an increase, so an amount of 2 stays 2 after any
    // number of rebuilds.
    slots.ApplyToBar();
}

void PotionInventoryCapacityEnhanceBehaviour::ApplyExistingBonus(PotionInventoryPanel* panel)
{
    auto& slots = AppLocal<ExtraPotionSlots>();
    slots.bar = panel;
    slots.ApplyToBar();
}

void PotionInventoryCapacityEnhanceBehaviour::ResetStaticsBeforeSceneLoad()
{
    AppLocal<ExtraPotionSlots>().Reset();
}

} // namespace tapgrove

/*
 * Data model of an enhancement: an id, the shared item fields and one polymorphic effect, turned
 * into an option for display and purchase.
 */
#pragma once

#include "engine/content/Assets.h"
#include "game/progression/catalogue/ItemDefinition.h"
#include "game/progression/enhancements/EnhancementEffect.h"

namespace tapgrove {

/// Saved by name.
enum class EnhancementId {
    // A save may also hold the number, which is looked up by position, so reordering these changes
    // what such a save means.
    HealthCapacityAllEnhance,
    SlotEnhance,
    ClickCapacityEnhance,
    DamageCapacityEnhance,
    HealthCapacityReduceEnhance,
    PotionInventoryCapacityEnhance,
};

/// It has no sell price.
using EnhancementOption = Offer<EnhancementId>;

/// One enhancement, authored under `data/enhancements/`.
struct EnhancementDefinition : ItemDefinition {
    EnhancementDefinition();
    static void Describe(Fields<EnhancementDefinition>& fields);

    EnhancementId Id() const { return enhancementId; }
    std::string GetDescriptionFormatted(const FormatArgs& args) const;
    EnhancementOption ToOption(std::string text) const { return MakeOffer(enhancementId, std::move(text)); }

    EnhancementId enhancementId = EnhancementId::HealthCapacityAllEnhance;
    // May be empty; the manager's catalogue then leaves the enhancement out.
    Polymorphic<EnhancementEffect> effect;
};

} // namespace tapgrove

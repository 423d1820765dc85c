/*
 * Defines the kinds of potion and the authored record that ties a kind to its price and effect,
 * and turns that record into an offer.
 */
#pragma once

#include "engine/content/Assets.h"
#include "game/progression/catalogue/ItemDefinition.h"
#include "game/progression/potions/PotionEffect.h"

namespace tapgrove {

// Saves and descriptions use the enumerator's name, so renaming one touches both.
enum class PotionId { HealthRecoverAllPotion, WipeTraitPotion, SleepPotion };

using PotionOption = Offer<PotionId>;

/// One kind of potion, authored under `data/potions/`.
struct PotionDefinition : ItemDefinition {
    static void Describe(Fields<PotionDefinition>& fields);

    PotionId Id() const { return potionId; }
    // A negative authored price reads as 0.
    int SellPrice() const { return std::max(0, sellPrice); }
    std::string GetDescriptionFormatted(const FormatArgs& args) const;
    PotionOption ToOption(std::string text) const { return MakeOffer(potionId, std::move(text), SellPrice()); }

    PotionId potionId = PotionId::HealthRecoverAllPotion;
    int sellPrice = 0;
    Polymorphic<PotionEffect> effect;
};

} // namespace tapgrove

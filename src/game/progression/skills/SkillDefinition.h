#pragma once

#include "engine/content/Assets.h"
#include "game/progression/catalogue/ItemDefinition.h"
#include "game/progression/skills/SkillBehaviour.h"
#include "game/progression/skills/SkillId.h"

namespace tapgrove {

/// One skill of the catalogue, authored under `data/skills/`.
struct SkillDefinition : ItemDefinition {
    SkillDefinition();
    static void Describe(Fields<SkillDefinition>& fields);

    SkillId Id() const { return skillId; }
    int SellPrice() const { return std::max(0, sellPrice); }
    std::string GetDescriptionFormatted(const FormatArgs& args) const;
    SkillOption ToOption(std::string text) const { return MakeOffer(skillId, std::move(text), SellPrice()); }

    SkillId skillId = SkillId::BaseDamageBoost;
    /// It may be offered and bought again while owned; the copies stack on one card.
    bool allowRepeatPurchase = false;
    /// The refund for each copy.
    int sellPrice = 0;
    Polymorphic<SkillBehaviour> behaviour;
};

} // namespace tapgrove

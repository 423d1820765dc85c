#pragma once

#include "game/progression/offers/OfferCard.h"
#include "game/progression/skills/SkillId.h"

namespace tapgrove {

/// The card of a skill: an offer, a card in the backpack or the enlarged preview.
class SkillChoiceOptionWidget : public OfferWidget<SkillId> {
public:
    static void Describe(Fields<SkillChoiceOptionWidget>& fields);
    /// The string table's text, or `fallback` when the key or its text is empty.
    static std::string LocalizeRarity(const std::string& key, std::string_view fallback);

    /// With `showNextStack` the card describes one copy; without it, all that are owned.
    void Setup(const SkillOption& value, ClickCallback callback, bool showNextStack = true);

private:
    Face MakeFace() const override;
    void ShowFace(const Face& face) override;
    void ColorCost() override;
    int ShownCopies() const;

    /// Tells how many copies the card stands for, from two on.
    Ref<Text> stackText;
    Color affordableCostColor{0, 0, 0, 1};
    bool debugAffordabilityLog = false;
    /// For `LocalizeRarity`. The card's own label is the name of the enumerator.
    std::string commonRarityKey;
    std::string rareRarityKey;
    std::string epicRarityKey;
    std::string legendaryRarityKey;

    bool previewNextStack = true;
    std::optional<bool> lastAffordableState;
};

} // namespace tapgrove

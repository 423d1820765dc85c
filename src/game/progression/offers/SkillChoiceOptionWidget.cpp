/*
 * Builds the face of a skill's card and marks a cost that cannot be paid. Setup records whether
 * the card stands for one copy or for the owned total, and ShownCopies turns that into the number
 * that the description, the sell price and the stack mark share. MakeFace starts from the base
 * card's face and replaces the name and description where the skill manager knows the skill;
 * ShowFace then adds the stack mark. ColorCost is separate and judges the price instead.
 */
#include "game/progression/offers/SkillChoiceOptionWidget.h"

#include "engine/content/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/progression/shop/ShopManager.h"
#include "game/progression/skills/SkillManager.h"

namespace tapgrove {

void SkillChoiceOptionWidget::Describe(Fields<SkillChoiceOptionWidget>& fields)
{
    fields.Include<OfferCard>();
    fields.Add("stackText", &SkillChoiceOptionWidget::stackText);
    fields.Add("affordableCostColor", &SkillChoiceOptionWidget::affordableCostColor);
    fields.Add("debugAffordabilityLog", &SkillChoiceOptionWidget::debugAffordabilityLog);
    fields.Add("commonRarityKey", &SkillChoiceOptionWidget::commonRarityKey);
    fields.Add("rareRarityKey", &SkillChoiceOptionWidget::rareRarityKey);
    fields.Add("epicRarityKey", &SkillChoiceOptionWidget::epicRarityKey);
    fields.Add("legendaryRarityKey", &SkillChoiceOptionWidget::legendaryRarityKey);
}

// An exception from the lookup is logged and answered with the fallback, so a broken string table
// costs a translation and not the card.
std::string SkillChoiceOptionWidget::LocalizeRarity(const std::string& key, std::string_view fallback)
{
    try {
        return LocalizedText(key).TextOr(fallback);
    } catch (const std::exception& error) {
        Log::Warning("Failed to localize rarity for key '{}': {}", key, error.what());
        return std::string(fallback);
    }
}

void SkillChoiceOptionWidget::Setup(const SkillOption& value, ClickCallback callback, bool showNextStack)
{
    // Set ahead of the base Setup, so that a face built during that call already counts copies by
    // the new mode.
    previewNextStack = showNextStack;
    defaultCostColor = affordableCostColor;
    OfferWidget::Setup(value, std::move(callback));
}

OfferCard::Face SkillChoiceOptionWidget::MakeFace() const
{
    Face face = OfferWidget::MakeFace();
    const Ref<SkillManager> skills = SkillManager::Instance();
    if (const SkillDefinition* definition = skills ? skills->GetDefinition(option.id) : nullptr) {
        // An empty display name keeps the name the base face already has.
        if (std::string name = definition->DisplayName(); !name.empty())
            face.name = std::move(name);
        face.description = skills->DescribeSkill(*definition, ShownCopies());
    }
    face.rarityLabel = EnumName(option.rarity);
    // The price covers the whole stack: 3 coins at 4 copies shows 12, and in the one-copy mode 3.
    // The product saturates instead of wrapping, and a negative price shows as 0.
    face.sellPrice = std::to_string(std::max(0, SaturatingMultiply(option.sellPrice, ShownCopies())));
    return face;
}

void SkillChoiceOptionWidget::ShowFace(const Face& face)
{
    OfferWidget::ShowFace(face);
    if (stackText)
        stackText->SetText(HasOption() && ShownCopies() > 1 ? "×" + std::to_string(ShownCopies()) : "");
}

void SkillChoiceOptionWidget::ColorCost()
{
    // A card that is only shown has nothing to warn of.
    if (button && !button->IsInteractable())
        return SetCostWarning(false);

    const bool affordable = IsAffordable();
    SetCostWarning(!affordable);
    // The last state starts out empty, which differs from both true and false, so the first check
    // logs as well. With the log off the state is not updated.
    if (debugAffordabilityLog && std::exchange(lastAffordableState, affordable) != affordable) {
        const ShopManager* wallet = ShopManager::Instance();
        Log::Write(
            Log::Level::Info,
            Format("[SkillChoiceOptionWidget] affordability changed -> {0} | skill: {1}, adjustedCost: {2}, coins: {3}",
                   affordable, option.id, AdjustedCost(), wallet ? std::to_string(wallet->Coins()) : ""));
    }
}

int SkillChoiceOptionWidget::ShownCopies() const
{
    const SkillManager* skills = SkillManager::Instance();
    // A skill that is not owned counts 0 and is raised to 1, so its texts and price describe a
    // single copy.
    return previewNextStack || !skills ? 1 : std::max(1, skills->GetOwnedCountTotal(option.id));
}

} // namespace tapgrove

/*
 * Draws an offer and keeps it current, leaving the kind of offer to the subclass. Present marks
 * the card as filled and calls RefreshVisuals, which gets a Face from MakeFace, hands it to
 * ShowFace and then colours the cost. Between OnEnable and OnDisable, changes of multiplier, coins
 * or language update what is drawn. A tap or a drop goes through TryTake, which hides the card
 * only when RequestOption reports success.
 */
#include "game/progression/offers/OfferCard.h"

#include "engine/content/Fields.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/progression/shop/ShopManager.h"
#include "game/progression/skills/SkillManager.h"

namespace tapgrove {
namespace {

/// The entry for a rarity among four, in the order of the enumeration. An unknown rarity counts as common.
template <class T>
T ForRarity(Rarity rarity, const std::array<T, 4>& entries)
{
    const auto index = static_cast<std::size_t>(rarity);
    // A rarity value of 7 lies outside the four entries and gets entry 0. A negative value wraps
    // to a huge index and ends there too.
    return entries[index < entries.size() ? index : 0];
}

void Write(Text* text, std::string_view value)
{
    if (text)
        text->SetText(value);
}

} // namespace

void OfferCard::Describe(Fields<OfferCard>& fields)
{
    fields.Add("button", &OfferCard::button);
    fields.Add("nameText", &OfferCard::nameText);
    fields.Add("descriptionText", &OfferCard::descriptionText);
    fields.Add("costText", &OfferCard::costText);
    fields.Add("rarityText", &OfferCard::rarityText);
    fields.Add("sellPriceText", &OfferCard::sellPriceText);
    fields.Add("artImage", &OfferCard::artImage);
    fields.Add("artPlate", &OfferCard::artPlate);
    fields.Add("rarityTints", &OfferCard::rarityTints);
    fields.Add("commonColor", &OfferCard::commonColor);
    fields.Add("rareColor", &OfferCard::rareColor);
    fields.Add("epicColor", &OfferCard::epicColor);
    fields.Add("legendaryColor", &OfferCard::legendaryColor);
    fields.Add("insufficientFundsColor", &OfferCard::insufficientFundsColor);
}

void OfferCard::OnCreate()
{
    if (button)
        button->onClick.Add(this, [this] { TryTake(); });
}

void OfferCard::OnEnable()
{
    SkillManager::PurchaseMultiplierChanged.Add(this, &OfferCard::RefreshVisuals);
    // Coins affect only whether the offer is affordable, so the cost is recoloured without
    // building a new Face.
    ShopManager::CoinsChanged.Add(this, [this](int) {
        if (hasOption)
            ColorCost();
    });
    Localization::Changed().Add(this, [this] {
        // The rewording goes first, because RefreshVisuals draws from the option that it changes.
        if (hasOption)
            LocalizeOption();
        RefreshVisuals();
    });
}

void OfferCard::OnDisable()
{
    SkillManager::PurchaseMultiplierChanged.Remove(this);
    ShopManager::CoinsChanged.Remove(this);
    Localization::Changed().Remove(this);
}

void OfferCard::Present()
{
    // Set before the drawing, as RefreshVisuals returns early without an offer.
    hasOption = true;
    if (button)
        button->SetInteractable(true);
    RefreshVisuals();
    Owner().SetActive(true);
}

void OfferCard::Hide()
{
    // Cleared first, so that SetButtonEnabled does not recolour the cost and a ShowFace override
    // that asks HasOption sees an empty card. The empty Face then blanks the texts and switches
    // the picture off.
    hasOption = false;
    SetButtonEnabled(false);
    ShowFace({});
    Owner().SetActive(false);
}

void OfferCard::RefreshVisuals()
{
    if (!hasOption)
        return;
    ShowFace(MakeFace());
    ColorCost();
}

void OfferCard::SetButtonEnabled(bool value)
{
    if (button)
        button->SetInteractable(value);
    if (hasOption)
        ColorCost();
}

bool OfferCard::TryTake(CardSlot* slot)
{
    if (!hasOption || !RequestOption(slot))
        return false;
    Hide();
    return true;
}

void OfferCard::Prewarm(const std::vector<std::string>& samples) const
{
    for (const Text* text : Texts()) {
        for (const std::string& sample : samples) {
            if (text && !sample.empty())
                text->Prewarm(sample);
        }
    }
}

void OfferCard::ShowFace(const Face& face)
{
    Write(nameText, face.name);
    Write(descriptionText, face.description);
    Write(costText, face.cost);
    Write(rarityText, face.rarityLabel);
    Write(sellPriceText, face.sellPrice);
    if (rarityText)
        rarityText->SetColor(ForRarity<Color>(face.rarity, {commonColor, rareColor, epicColor, legendaryColor}));
    if (artImage) {
        artImage->SetSprite(face.art);
        artImage->SetEnabled(bool(face.art));
    }
    // A rarity without an entry in rarityTints leaves the plate's colour as it is, whereas the
    // rarity text falls back to the common colour.
    if (const auto plate = static_cast<std::size_t>(face.rarity); artPlate && plate < rarityTints.size())
        artPlate->SetColor(rarityTints[plate]);
}

void OfferCard::ColorCost()
{
    SetCostWarning(!IsAffordable());
}

void OfferCard::SetCostWarning(bool warn)
{
    if (!costText)
        return;
    // Read before the first recolouring; after a warning, the text would give back the warning
    // colour.
    if (!defaultCostColor)
        defaultCostColor = costText->GetColor();
    costText->SetColor(warn ? insufficientFundsColor : *defaultCostColor);
}

int OfferCard::AdjustedCost() const
{
    return ShopManager::AdjustedCost(ListedCost(), SkillManager::CurrentPurchaseMultiplier());
}

bool OfferCard::IsAffordable() const
{
    const ShopManager* wallet = ShopManager::Instance();
    // Without a shop there are no coins to compare with, so the cost shows no warning.
    return !wallet || wallet->Coins() >= AdjustedCost();
}

std::string OfferCard::RarityLabel(Rarity rarity)
{
    return ForRarity<std::string>(rarity, {"普通", "稀有", "史诗", "传说"});
}

} // namespace tapgrove

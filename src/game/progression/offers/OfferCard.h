#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/progression/catalogue/Offer.h"

#include <array>

namespace tapgrove {

class Button;
class CardSlot;
class Image;
class Text;

/// The view of a skill, a potion or an enhancement, whether on offer or owned. Every part of it is optional. It follows
/// the prices, the wallet and the language.
class OfferCard : public Component {
public:
    static void Describe(Fields<OfferCard>& fields);
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    bool HasOption() const { return hasOption; }
    /// Drops the offer and deactivates the card.
    void Hide();
    void RefreshVisuals();
    void SetButtonEnabled(bool value);
    /// Takes the offer: into the slot it was dropped on, or by a tap when there is none. A card that is taken hides.
    bool TryTake(CardSlot* slot = nullptr);
    /// Has the glyphs of `samples` made for each of the card's texts.
    void Prewarm(const std::vector<std::string>& samples) const;

    Text* NameText() const { return nameText; }
    Text* DescriptionText() const { return descriptionText; }
    Text* CostText() const { return costText; }
    Text* RarityText() const { return rarityText; }
    Text* SellPriceText() const { return sellPriceText; }
    Image* ArtImage() const { return artImage; }

protected:
    /// What the card says; all of it is empty without an offer.
    struct Face {
        std::string name;
        std::string description;
        std::string cost;
        std::string rarityLabel;
        std::string sellPrice;
        Rarity rarity = Rarity::Common;
        Sprite art;
    };

    /// Asked only while the card has an offer.
    virtual Face MakeFace() const = 0;
    /// Before the shop's discount.
    virtual int ListedCost() const = 0;
    /// Hands the offer to whoever sells it.
    virtual bool RequestOption(CardSlot* slot) = 0;
    /// Brings the offer's own texts into the selected language.
    virtual void LocalizeOption() {}
    virtual void ShowFace(const Face& face);
    virtual void ColorCost();

    /// Shows the offer that was just set.
    void Present();
    int AdjustedCost() const;
    bool IsAffordable() const;
    void SetCostWarning(bool warn);
    /// The same in every language.
    static std::string RarityLabel(Rarity rarity);

    Ref<Button> button;
    /// Taken from the cost text at first use.
    std::optional<Color> defaultCostColor;

private:
    std::array<Text*, 5> Texts() const { return {nameText, descriptionText, costText, rarityText, sellPriceText}; }

    Ref<Text> nameText;
    Ref<Text> descriptionText;
    Ref<Text> costText;
    Ref<Text> rarityText;
    Ref<Text> sellPriceText;
    Ref<Image> artImage;
    /// The plate behind the picture, and its tint for each rarity.
    Ref<Image> artPlate;
    std::vector<Color> rarityTints;
    Color commonColor{0, 0, 0, 1};
    Color rareColor{0, 0.48f, 0.74f, 1};
    Color epicColor{0.6f, 0.2f, 0.8f, 1};
    Color legendaryColor{1, 0.58f, 0.18f, 1};
    Color insufficientFundsColor{0.85f, 0.1f, 0.1f, 1};

    bool hasOption = false;
};

/// A card that holds one kind of offer.
template <class Kind>
class OfferWidget : public OfferCard {
public:
    /// Both answer whether the offer was taken.
    using ClickCallback = Callback<bool(const Offer<Kind>&)>;
    using DropCallback = Callback<bool(const Offer<Kind>&, CardSlot&)>;

    /// Draws the offer, enables the button and shows the card.
    void Setup(const Offer<Kind>& value, ClickCallback callback)
    {
        option = value;
        onClicked = std::move(callback);
        Present();
    }

    void SetClickHandler(ClickCallback callback) { onClicked = std::move(callback); }
    /// Without one, no slot takes the card.
    void SetDropHandler(DropCallback callback) { onDropped = std::move(callback); }
    const Offer<Kind>& Option() const { return option; }

protected:
    /// The offer as it stands.
    Face MakeFace() const override
    {
        return {.name = option.name,
                .description = option.description,
                .cost = std::to_string(AdjustedCost()),
                .rarityLabel = RarityLabel(option.rarity),
                .sellPrice = option.sellPrice > 0 ? std::to_string(option.sellPrice) : "",
                .rarity = option.rarity,
                .art = option.cardArt};
    }

    /// Takes the name and the description of `worded`. The prices stay, as the offer may be a gift.
    void Reword(Offer<Kind> worded)
    {
        option.name = std::move(worded.name);
        option.description = std::move(worded.description);
    }

    Offer<Kind> option;

private:
    int ListedCost() const override { return option.cost; }

    bool RequestOption(CardSlot* slot) override
    {
        // Copies, because taking an offer may set this card up anew.
        const Offer<Kind> wanted = option;
        return slot ? DropCallback(onDropped)(wanted, *slot) : ClickCallback(onClicked)(wanted);
    }

    ClickCallback onClicked;
    DropCallback onDropped;
};

} // namespace tapgrove

#pragma once

#include "engine/content/FieldList.h"
#include "engine/localization/LocalizedText.h"
#include "game/progression/catalogue/Offer.h"

#include <algorithm>

namespace tapgrove {

/// What the authored definitions of skills, potions and enhancements have in common: rarity, texts, picture and price.
struct ItemDefinition {
    static void Describe(Fields<ItemDefinition>& fields);

    /// The localized text when there is one, else the plain one.
    std::string DisplayName() const { return localizedDisplayName.TextOr(displayName); }
    /// Likewise, with its placeholders as they stand.
    std::string Description() const { return localizedDescription.TextOr(description); }
    int PurchaseCost() const { return std::max(0, purchaseCost); }

    Rarity rarity = Rarity::Common;
    std::string displayName;
    std::string description;
    LocalizedText localizedDisplayName;
    LocalizedText localizedDescription;
    Sprite cardArt;
    int purchaseCost = 0;

protected:
    /// The description with its placeholders filled in. One that does not fit its arguments is reported under `kind`
    /// and `name`, and gives way to the plain description and then to the unformatted text.
    std::string FormatDescription(std::string_view kind, std::string_view name, const FormatArgs& args) const;

    template <class Id>
    Offer<Id> MakeOffer(Id id, std::string text, int sellPrice = 0) const
    {
        std::string name = DisplayName();
        if (name.empty())
            name = EnumName(id);
        return {id, std::move(name), std::move(text), PurchaseCost(), rarity, sellPrice, cardArt};
    }
};

} // namespace tapgrove

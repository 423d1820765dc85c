/*
 * Authored fields that the item definitions share, and the filling in of their descriptions, which
 * falls back step by step so that a bad translation still leaves a card with text.
 */
#include "game/progression/catalogue/ItemDefinition.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"

namespace tapgrove {

void ItemDefinition::Describe(Fields<ItemDefinition>& fields)
{
    fields.Add("rarity", &ItemDefinition::rarity);
    fields.Add("displayName", &ItemDefinition::displayName);
    fields.Add("description", &ItemDefinition::description);
    fields.Add("localizedDisplayName", &ItemDefinition::localizedDisplayName);
    fields.Add("localizedDescription", &ItemDefinition::localizedDescription);
    fields.Add("cardArt", &ItemDefinition::cardArt);
    fields.Add("purchaseCost", &ItemDefinition::purchaseCost);
}

std::string ItemDefinition::FormatDescription(std::string_view kind, std::string_view name,
                                              const FormatArgs& args) const
{
    if (args.empty())
        return Description();
    // The localized format is tried first. An empty one is passed over silently, while a mismatch
    // is logged before the next is tried, so one call can log two warnings.
    for (const std::string& format : {localizedDescription.Text(), description}) {
        if (format.empty())
            continue;
        if (std::optional<std::string> text = TryFormat(format, args))
            return *std::move(text);
        Log::Warning("{} description format mismatch on {}.", kind, name);
    }
    return Description();
}

} // namespace tapgrove

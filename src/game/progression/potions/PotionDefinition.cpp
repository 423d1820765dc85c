/*
 * Lists a potion's authored fields after the common item fields, and formats its description from
 * the enumerator's name and the arguments that its effect supplies.
 */
#include "game/progression/potions/PotionDefinition.h"

#include "engine/content/Fields.h"

namespace tapgrove {

void PotionDefinition::Describe(Fields<PotionDefinition>& fields)
{
    fields.Include<ItemDefinition>();
    fields.Add("potionId", &PotionDefinition::potionId);
    fields.Add("sellPrice", &PotionDefinition::sellPrice);
    fields.Add("effect", &PotionDefinition::effect);
}

std::string PotionDefinition::GetDescriptionFormatted(const FormatArgs& args) const
{
    return FormatDescription("Potion", EnumName(potionId), args);
}

} // namespace tapgrove

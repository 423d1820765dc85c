/*
 * Default texts, authored fields and formatted description of an enhancement.
 */
#include "game/progression/enhancements/EnhancementDefinition.h"

#include "engine/content/Fields.h"

namespace tapgrove {

EnhancementDefinition::EnhancementDefinition()
{
    // Placeholder texts, for data that names none. They are assigned in the body because the
    // members belong to the base, which a constructor's initializer list cannot reach.
    displayName = "增强名称占位";
    description = "描述占位";
}

void EnhancementDefinition::Describe(Fields<EnhancementDefinition>& fields)
{
    fields.Include<ItemDefinition>();
    fields.Add("enhancementId", &EnhancementDefinition::enhancementId);
    fields.Add("effect", &EnhancementDefinition::effect);
}

std::string EnhancementDefinition::GetDescriptionFormatted(const FormatArgs& args) const
{
    return FormatDescription("Enhancement", EnumName(enhancementId), args);
}

} // namespace tapgrove

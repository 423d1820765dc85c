/*
 * Gives a skill its default texts, binds its data fields by name on top of those of the base item,
 * and formats its description under the name of its id, which ties those texts to the enumerator.
 */
#include "game/progression/skills/SkillDefinition.h"

#include "engine/content/Fields.h"

namespace tapgrove {

SkillDefinition::SkillDefinition()
{
    displayName = "技能名称";
    description = "技能描述";
}

void SkillDefinition::Describe(Fields<SkillDefinition>& fields)
{
    fields.Include<ItemDefinition>();
    fields.Add("skillId", &SkillDefinition::skillId);
    fields.Add("allowRepeatPurchase", &SkillDefinition::allowRepeatPurchase);
    fields.Add("sellPrice", &SkillDefinition::sellPrice);
    fields.Add("behaviour", &SkillDefinition::behaviour);
}

std::string SkillDefinition::GetDescriptionFormatted(const FormatArgs& args) const
{
    return FormatDescription("Skill", EnumName(skillId), args);
}

} // namespace tapgrove

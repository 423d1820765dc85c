/*
 * Fills a skill's description with its effect's numbers, counting at least one copy, as
 * `DescriptionArguments` requires.
 */
#include "game/progression/skills/SkillBehaviour.h"

#include "game/progression/skills/SkillDefinition.h"

namespace tapgrove {

std::string SkillBehaviour::GetDescription(const SkillRuntimeContext& context, int stackCount) const
{
    return context.definition.GetDescriptionFormatted(DescriptionArguments(std::max(1, stackCount)));
}

} // namespace tapgrove

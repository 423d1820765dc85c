/*
 * Maps field names to the members of a round, so that the content system can reach them by name;
 * bossWave is a struct whose own Describe lists its fields in turn.
 */
#include "game/match/waves/RoundSettings.h"

#include "engine/content/Fields.h"

namespace tapgrove {

void RoundSettings::Describe(Fields<RoundSettings>& fields)
{
    fields.Add("name", &RoundSettings::name);
    fields.Add("waveSizes", &RoundSettings::waveSizes);
    fields.Add("shopWaveIndices", &RoundSettings::shopWaveIndices);
    fields.Add("traitCountWeights", &RoundSettings::traitCountWeights);
    fields.Add("maxTraitsPerHuman", &RoundSettings::maxTraitsPerHuman);
    fields.Add("roundMaxHPBonus", &RoundSettings::roundMaxHPBonus);
    fields.Add("roundArmorBonus", &RoundSettings::roundArmorBonus);
    fields.Add("bossWave", &RoundSettings::bossWave);
}

} // namespace tapgrove

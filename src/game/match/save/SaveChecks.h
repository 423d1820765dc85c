#pragma once

#include "game/match/save/SaveRecords.h"

#include <string_view>

/// What stands between a file that parses and a game that can be played.
namespace tapgrove::SaveChecks {

/// Throws `SaveError` unless `data` can be played in the scene of that name. No name means the field.
void RequirePlayable(const GameSaveData& data, std::string_view scene);

/// Replaces what no game could have saved and would stall this one: places far off the field, which a worker would
/// walk to for ever, giant objects, and skills by the million.
void TameAbsurdValues(GameSaveData& data);

} // namespace tapgrove::SaveChecks

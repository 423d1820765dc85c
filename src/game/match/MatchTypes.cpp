#include "game/match/MatchTypes.h"

#include "engine/content/Types.h"

namespace tapgrove {

void RegisterMatchTypes()
{
    Types::AddComponents<>();
}

} // namespace tapgrove

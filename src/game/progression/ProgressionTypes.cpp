#include "game/progression/ProgressionTypes.h"

#include "engine/content/Types.h"

namespace tapgrove {

void RegisterProgressionTypes()
{
    Types::AddComponents<>();
}

} // namespace tapgrove

#include "game/units/UnitsTypes.h"

#include "engine/content/Types.h"

namespace tapgrove {

void RegisterUnitsTypes()
{
    Types::AddComponents<>();
}

} // namespace tapgrove

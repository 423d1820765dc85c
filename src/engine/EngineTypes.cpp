#include "engine/EngineTypes.h"

#include "engine/content/Types.h"

namespace tapgrove {

void RegisterEngineTypes()
{
    Types::AddComponents<>();
}

} // namespace tapgrove

#include "Scripts/Global/GlobalTypes.h"

#include "engine/content/Types.h"

namespace tapgrove {

void RegisterGlobalTypes()
{
    Types::AddComponents<>();
}

} // namespace tapgrove

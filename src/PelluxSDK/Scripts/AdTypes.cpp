#include "PelluxSDK/Scripts/AdTypes.h"

#include "engine/content/Types.h"

namespace tapgrove::Pellux {

void RegisterAdTypes()
{
    Types::AddComponents<>();
}

} // namespace tapgrove::Pellux

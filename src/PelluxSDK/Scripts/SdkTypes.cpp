#include "PelluxSDK/Scripts/SdkTypes.h"

#include "engine/content/Types.h"

namespace tapgrove::Pellux {

void RegisterSdkTypes()
{
    Types::AddComponents<>();
}

} // namespace tapgrove::Pellux

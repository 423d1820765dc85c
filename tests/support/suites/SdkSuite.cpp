/*
 * Registers the SDK's general types and its ad types.
 */
#include "PelluxSDK/Scripts/AdTypes.h"
#include "PelluxSDK/Scripts/SdkTypes.h"
#include "support/EngineTest.h"

void tapgrove::RegisterSuiteTypes()
{
    Pellux::RegisterSdkTypes();
    Pellux::RegisterAdTypes();
}

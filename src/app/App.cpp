/*
 * Joins the engine, the outside services and the game's types into one program. The services open
 * first, then each layer adds its types.
 */
#include "app/App.h"

#include "PelluxSDK/Scripts/AdTypes.h"
#include "PelluxSDK/Scripts/SdkTypes.h"
#include "Scripts/Global/GlobalTypes.h"
#include "game/match/MatchTypes.h"
#include "game/presentation/PresentationTypes.h"
#include "game/progression/ProgressionTypes.h"
#include "game/units/UnitsTypes.h"

namespace tapgrove {

void RegisterAppTypes()
{
    Pellux::RegisterSdkTypes();
    Pellux::RegisterAdTypes();
    RegisterMatchTypes();
    RegisterUnitsTypes();
    RegisterProgressionTypes();
    RegisterPresentationTypes();
    RegisterGlobalTypes();
}

// The engine member is complete by now, with its own component types registered before these.
App::App(Device& device, const AppOptions& options) : engine(device, options)
{
    Services::Open(options);
    RegisterAppTypes();
}

App::~App()
{
    // The scenes' objects use the services to the last.
    engine.End();
}

} // namespace tapgrove

/*
 * Registers the app shell and the splash controller with the engine in one call.
 */
#include "Scripts/Global/GlobalTypes.h"

#include "Scripts/Global/GlobalManager.h"
#include "Scripts/Global/SplashCtrl.h"
#include "engine/content/Types.h"

namespace tapgrove {

void RegisterGlobalTypes()
{
    Types::AddComponents<GlobalManager, SplashCtrl>();
}

} // namespace tapgrove

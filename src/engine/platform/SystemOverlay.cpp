/*
 * Holds the current overlay in one app-local reference, which `SetCurrent` replaces and `Current`
 * reads.
 */
#include "engine/platform/SystemOverlay.h"

#include "engine/core/AppLocal.h"
#include "engine/core/Ref.h"

namespace tapgrove {

SystemOverlay* SystemOverlay::Current()
{
    return AppLocal<Ref<SystemOverlay>>();
}

void SystemOverlay::SetCurrent(SystemOverlay* overlay)
{
    AppLocal<Ref<SystemOverlay>>() = overlay;
}

} // namespace tapgrove

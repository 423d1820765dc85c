/*
 * Keeps a pointer to the running engine's device without owning it; Current throws until
 * SetCurrent has stored one, which must outlive its use.
 */
#include "engine/platform/Device.h"

#include "engine/core/AppLocal.h"

#include <stdexcept>

namespace tapgrove {
namespace {

struct CurrentDevice {
    Device* device = nullptr;
};

} // namespace

Device& Device::Current()
{
    Device* const device = AppLocal<CurrentDevice>().device;
    if (!device)
        throw std::logic_error("No engine is running.");
    return *device;
}

void Device::SetCurrent(Device& device)
{
    AppLocal<CurrentDevice>().device = &device;
}

} // namespace tapgrove

/*
 * Plays a scripted device: waiting returns a fixed step at once, events come out in the order
 * sent, and requests to open something are recorded and reported as successful.
 */
#include "engine/platform/VirtualDevice.h"

namespace tapgrove {

double VirtualDevice::WaitForFrame(int)
{
    return 1.0 / FramesPerSecond;
}

bool VirtualDevice::PollEvent(DeviceEvent& event)
{
    if (events.empty())
        return false;
    event = std::move(events.front());
    events.pop_front();
    return true;
}

bool VirtualDevice::OpenUrl(const std::string& url)
{
    openedUrls.push_back(url);
    return true;
}

bool VirtualDevice::OpenNetworkSettings()
{
    ++networkSettingsOpened;
    return true;
}

} // namespace tapgrove

/*
 * Reads the current device's metrics afresh at each call and derives the layout dpi and the safe
 * area from them.
 */
#include "engine/platform/Screen.h"

#include "engine/platform/Device.h"

namespace tapgrove::Screen {

Vec2 Size()
{
    return Device::Current().Metrics().size;
}

float Dpi()
{
    return Device::Current().Metrics().dpi;
}

float LayoutDpi()
{
    const float dpi = Dpi();
    return dpi > 0 ? dpi : FallbackDpi;
}

int DpToPixels(float dp, float dpi)
{
    // At 320 dpi, 10 dp become 10 * 320 / 160 = 20 pixels.
    return RoundToInt(dp * dpi / BaseDpi);
}

Rect SafeArea()
{
    const ScreenMetrics& metrics = Device::Current().Metrics();
    return {metrics.insetMin, metrics.size - metrics.insetMax};
}

float RefreshRate()
{
    return Device::Current().Metrics().refreshRate;
}

} // namespace tapgrove::Screen

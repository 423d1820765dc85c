/*
 * Converts between dp and pixels and judges the screen's shape. Density and size are asked of the
 * engine on each call and not kept here.
 */
#include "PelluxSDK/Scripts/Utilities/SdkScreenUtils.h"

#include "engine/platform/Screen.h"

#include <algorithm>

namespace tapgrove::Pellux::SdkScreenUtils {

namespace {

float LongerSide()
{
    return std::max(Screen::Size().x, Screen::Size().y);
}

} // namespace

float ScreenDpi()
{
    const float dpi = Screen::LayoutDpi();
    return dpi <= 1 ? dpi * 1.5f : dpi;
}

int ConvertDpToPixel(float size)
{
    return Screen::DpToPixels(size, ScreenDpi());
}

int ConvertPixelToDp(float size)
{
    // At 320 dots per inch, 100 pixels are 50 dp.
    return RoundToInt(size * Screen::BaseDpi / ScreenDpi());
}

bool IsPortrait()
{
    return Screen::Size().x < Screen::Size().y;
}

bool IsLandscape()
{
    return Screen::Size().y < Screen::Size().x;
}

bool IsTablet()
{
    const float shorterSide = std::min(Screen::Size().x, Screen::Size().y);
    // The test for 0 guards the division. A 4:3 screen, at 1.33, counts as a tablet; a 16:9 one,
    // at 1.78, does not.
    return shorterSide > 0 && LongerSide() / shorterSide < 1.65f;
}

bool IsSmallScreen()
{
    return LongerSide() < 1350;
}

} // namespace tapgrove::Pellux::SdkScreenUtils

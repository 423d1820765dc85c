#include "PelluxSDK/Scripts/Utilities/SdkScreenUtils.h"

#include "engine/platform/Screen.h"

#include <algorithm>

namespace tapgrove::Pellux::SdkScreenUtils {

namespace {

constexpr float BaseDpi = 160;

float LongerSide()
{
    return std::max(Screen::Size().x, Screen::Size().y);
}

} // namespace

float ScreenDpi()
{
    const float dpi = Screen::Dpi();
    if (dpi <= 0)
        return 264;
    return dpi <= 1 ? dpi * 1.5f : dpi;
}

int ConvertDpToPixel(float size)
{
    return RoundToInt(size * ScreenDpi() / BaseDpi);
}

int ConvertPixelToDp(float size)
{
    return RoundToInt(size * BaseDpi / ScreenDpi());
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
    return shorterSide > 0 && LongerSide() / shorterSide < 1.65f;
}

bool IsSmallScreen()
{
    return LongerSide() < 1350;
}

} // namespace tapgrove::Pellux::SdkScreenUtils

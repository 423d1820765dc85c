#pragma once

/// The screen's density and shape. A dp is one pixel at 160 dots per inch.
namespace tapgrove::Pellux::SdkScreenUtils {

float ScreenDpi();
/// Both round halves to even.
int ConvertDpToPixel(float size);
int ConvertPixelToDp(float size);

/// A square screen is neither.
bool IsPortrait();
bool IsLandscape();
bool IsTablet();
bool IsSmallScreen();

} // namespace tapgrove::Pellux::SdkScreenUtils

#pragma once

#include "engine/core/Math.h"

/// The display, in pixels from the bottom left. It may change between any two frames.
namespace tapgrove::Screen {

Vec2 Size();
/// 0 or less when the platform does not know it.
float Dpi();
/// At this dpi a density-independent pixel, a dp, is one pixel.
constexpr float BaseDpi = 160;
/// What dp are laid out at where the platform reports no dpi.
constexpr float FallbackDpi = 264;
/// The dpi that dp are laid out at: the platform's, or else the fallback.
float LayoutDpi();
/// Whole pixels, halves to even.
int DpToPixels(float dp, float dpi);
/// What no notch or system bar covers.
Rect SafeArea();
/// In hertz.
float RefreshRate();

} // namespace tapgrove::Screen

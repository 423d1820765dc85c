#pragma once

#include "engine/core/Math.h"

/// The display, in pixels from the bottom left. It may change between any two frames.
namespace tapgrove::Screen {

Vec2 Size();
float Dpi();
/// What no notch or system bar covers.
Rect SafeArea();
/// In hertz.
float RefreshRate();

} // namespace tapgrove::Screen

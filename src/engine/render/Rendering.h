#pragma once

#include <functional>

struct SDL_Window;

namespace tapgrove {

struct Bitmap;
class Painter;

/// Draws frames of `Screen::Size()`: the main camera's background, the world, then the overlay. Each drawn frame also
/// rasterises a little of what was loaded but not yet shown, so that a panel's first appearance is no long frame.
namespace Rendering {

/// Draws into `window` from now on; throws `std::runtime_error` when that cannot be done. Without this call, or with
/// a null window, frames are drawn in memory, which needs no display and looks the same.
void Open(SDL_Window* window);
/// Call it before the window is destroyed.
void Close();

/// What is drawn over the world: the canvases, then whatever the system shows.
void SetOverlay(std::function<void(Painter&)> draw);
void SetVSync(bool enabled);

/// Draws a frame and shows it.
void Draw();
/// Draws a frame, with everything at its sharpest, and gives its pixels.
Bitmap Capture();

/// Frees every texture; what is still in use is made again when next drawn. Also the cure for a device reset.
void UnloadUnusedAssets();

} // namespace Rendering
} // namespace tapgrove

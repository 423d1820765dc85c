#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/platform/Bitmap.h"

#include <memory>
#include <span>

struct SDL_Window;

namespace tapgrove {

/// Pixels that a `RenderDevice` draws from. It must not outlive its device.
class Texture {
public:
    virtual ~Texture() = default;

    /// `x` and `y` count from the top left.
    virtual void Write(int x, int y, const Bitmap& bitmap) = 0;
};

inline std::uint8_t ToByte(float channel)
{
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is a call for each vertex
    return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f);
}

/// A colour as a device takes it.
struct ColorBytes {
    explicit ColorBytes(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

    std::uint8_t r, g, b, a;
};

/// A parallelogram that shows a rectangle of a texture: all that is ever drawn.
struct Quad {
    Texture* texture;
    /// Maps the unit square to the screen, in pixels from the bottom left.
    Affine shape;
    /// The points of the texture, as fractions from its top left, that the corners (0, 0) and (1, 1) show.
    Vec2 uvFrom;
    Vec2 uvTo;
    ColorBytes tint;
};

/// Where frames are drawn, with bilinear filtering and straight alpha.
class RenderDevice {
public:
    /// Throws `std::runtime_error` when the window cannot be drawn to.
    static std::unique_ptr<RenderDevice> ForWindow(SDL_Window& window);
    static std::unique_ptr<RenderDevice> InMemory();

    virtual ~RenderDevice() = default;

    virtual std::unique_ptr<Texture> CreateTexture(int width, int height) = 0;
    virtual void SetVSync(bool) {}

    virtual void BeginFrame(int width, int height, const Color& background) = 0;
    /// Each is moved by `offset`.
    virtual void Draw(std::span<const Quad> quads, Vec2 offset) = 0;
    /// A frame ends with one of these two.
    virtual void Present() = 0;
    virtual Bitmap ReadPixels() = 0;
};

} // namespace tapgrove

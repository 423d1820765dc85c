/*
 * Fills quads pixel by pixel into a frame of RGBA bytes. `BeginFrame` comes first, since it gives
 * the frame its size and background; then `Draw` moves each quad by the offset and `Fill` maps the
 * pixels near it back to the unit square, samples the texture there and has `Blend` mix in the
 * result. Quads count from the bottom left but rows are stored from the top, and `Blend` alone
 * turns one into the other.
 */
#include "engine/render/raster/RenderDevice.h"

#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>

namespace tapgrove {
namespace {

using Channels = glm::vec4;

std::size_t OffsetOf(const Bitmap& bitmap, int x, int y)
{
    // Widened before the multiplication, so that the product is not formed in `int`. In a bitmap
    // 10 wide, (3, 2) lies at (20 + 3) * 4 = 92.
    return (static_cast<std::size_t>(y) * bitmap.width + x) * 4;
}

struct MemoryTexture final : Texture {
    MemoryTexture(int width, int height) : texels(Bitmap::Blank(width, height)) {}

    void Write(int x, int y, const Bitmap& bitmap) override
    {
        // Row by row, because the two bitmaps differ in width. Nothing is clipped: the bitmap must
        // fit at that place.
        for (int row = 0; row < bitmap.height; ++row) {
            std::copy_n(&bitmap.pixels[OffsetOf(bitmap, 0, row)], bitmap.width * 4,
                        &texels.pixels[OffsetOf(texels, x, y + row)]);
        }
    }

    Channels Sample(Vec2 uv) const
    {
        // Texel centres lie at halves, so half is taken off to make them whole numbers. With 4
        // texels, u = 0.5 gives 1.5: midway between texels 1 and 2.
        const Vec2 point = uv * Vec2(texels.width, texels.height) - 0.5f;
        // Stops one short of the last texel, as its right neighbour is read too; a texture must
        // therefore measure at least 2 x 2.
        const int x = std::clamp(static_cast<int>(point.x), 0, texels.width - 2);
        const int y = std::clamp(static_cast<int>(point.y), 0, texels.height - 2);
        const Vec2 blend = point - Vec2(x, y);
        const auto row = [&](int at) {
            const std::uint8_t* p = &texels.pixels[OffsetOf(texels, x, at)];
            return Lerp(Channels(p[0], p[1], p[2], p[3]), Channels(p[4], p[5], p[6], p[7]), blend.x);
        };
        return Lerp(row(y), row(y + 1), blend.y) * (1.0f / 255);
    }

    Bitmap texels;
};

/// Draws on the processor, by the rules of a graphics card. SDL's own software renderer will not do for screenshots:
/// it snaps corners to whole pixels and does not filter.
class MemoryRenderDevice final : public RenderDevice {
public:
    std::unique_ptr<Texture> CreateTexture(int width, int height) override
    {
        return std::make_unique<MemoryTexture>(width, height);
    }

    void BeginFrame(int width, int height, const Color& background) override
    {
        if (frame.width != width || frame.height != height)
            frame = Bitmap::Blank(width, height);
        // `Blend` leaves alpha alone, so the frame stays opaque from here on.
        const std::uint8_t pixel[] = {ToByte(background.r), ToByte(background.g), ToByte(background.b), 255};
        for (std::size_t i = 0; i < frame.pixels.size(); i += 4)
            std::copy_n(pixel, 4, &frame.pixels[i]);
    }

    void Draw(std::span<const Quad> quads, Vec2 offset) override
    {
        for (Quad quad : quads) {
            quad.shape.origin += offset;
            Fill(quad);
        }
    }

    void Fill(const Quad& quad)
    {
        const Affine& shape = quad.shape;
        // This is the parallelogram's area in pixels. Near zero it has no usable inverse: axes (2,
        // 0) and (4, 0) give 0.
        if (std::abs(shape.xAxis.x * shape.yAxis.y - shape.xAxis.y * shape.yAxis.x) < 1e-3f)
            return;
        const auto& texture = static_cast<const MemoryTexture&>(*quad.texture);
        const Channels tint = Channels(quad.tint.r, quad.tint.g, quad.tint.b, quad.tint.a) / 255.0f;
        const Affine toSquare = shape.Inverse();
        const Rect bounds = shape.Bounds({Vec2(0), Vec2(1)});
        // Cut to the frame, as `Blend` does not check. In a frame 100 wide, a quad from -3.2 to
        // 120 is walked from 0 to 99.
        const int left = std::max(FloorToInt(bounds.min.x), 0);
        const int right = std::min(FloorToInt(bounds.max.x), frame.width - 1);
        const int top = std::min(FloorToInt(bounds.max.y), frame.height - 1);

        for (int y = std::max(FloorToInt(bounds.min.y), 0); y <= top; ++y) {
            for (int x = left; x <= right; ++x) {
                const Vec2 at = toSquare.Point(Vec2(x, y) + SamplePoint);
                // Half open, so that a pixel on the border of two adjoining quads is not blended
                // twice.
                if (at.x >= 0 && at.x < 1 && at.y >= 0 && at.y < 1)
                    Blend(x, y, texture.Sample(quad.uvFrom + (quad.uvTo - quad.uvFrom) * at) * tint);
            }
        }
    }

    void Present() override {}
    Bitmap ReadPixels() override { return frame; }

private:
    /// A hair off the pixel's centre, so that an edge which two quads share does not pass through it.
    static constexpr float SamplePoint = 0.5037f;

    void Blend(int x, int y, Channels color)
    {
        std::uint8_t* pixel = &frame.pixels[OffsetOf(frame, x, frame.height - 1 - y)];
        for (int i = 0; i < 3; ++i)
            pixel[i] = ToByte(Lerp(pixel[i] * (1.0f / 255), color[i], color.a));
    }

    Bitmap frame;
};

} // namespace

std::unique_ptr<RenderDevice> RenderDevice::InMemory()
{
    return std::make_unique<MemoryRenderDevice>();
}

} // namespace tapgrove

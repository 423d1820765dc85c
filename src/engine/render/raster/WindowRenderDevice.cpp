/*
 * Turns quads into vertices and passes them to SDL's renderer in batches. `BeginFrame` clears the
 * screen and notes its size, which `Draw` needs to flip y. `Draw` only collects corners, and calls
 * `Flush` when the texture changes or the batch is full. The last batch goes out in `Present` or
 * `ReadPixels`, so without one of them the end of a frame would be missing.
 */
#include "engine/core/Log.h"
#include "engine/render/raster/RenderDevice.h"

#include <SDL.h>

#include <bit>
#include <stdexcept>

namespace tapgrove {
namespace {

// Owns its SDL texture. The handle is null when that could not be made, and `Flush` then leaves
// its quads out.
struct WindowTexture final : Texture {
    explicit WindowTexture(SDL_Texture* handle) : handle(handle, SDL_DestroyTexture) {}

    void Write(int x, int y, const Bitmap& bitmap) override
    {
        const SDL_Rect area{x, y, bitmap.width, bitmap.height};
        SDL_UpdateTexture(handle.get(), &area, bitmap.pixels.data(), bitmap.width * 4);
    }

    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> handle;
};

/// Draws through SDL's renderer, in one call for each run of quads that share a texture.
class WindowRenderDevice final : public RenderDevice {
public:
    explicit WindowRenderDevice(SDL_Window& window) : renderer(SDL_CreateRenderer(&window, -1, 0), SDL_DestroyRenderer)
    {
        if (!renderer)
            throw std::runtime_error(fmt::format("The window cannot be drawn to: {}", SDL_GetError()));
        // Two triangles for each quad, around the corners in the order that `Draw` writes them;
        // the second quad gets 4, 5, 6 and 4, 6, 7. The pattern is the same for any batch, so it
        // is built once.
        for (int first = 0; first < BatchQuads * 4; first += 4)
            indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }

    std::unique_ptr<Texture> CreateTexture(int width, int height) override
    {
        SDL_Texture* texture =
            SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
        if (texture) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        } else {
            Log::Error("A texture of {} x {} cannot be made: {}", width, height, SDL_GetError());
        }
        // Failure is logged rather than thrown, and callers still get an object.
        return std::make_unique<WindowTexture>(texture);
    }

    void SetVSync(bool enabled) override { SDL_RenderSetVSync(renderer.get(), enabled); }

    void BeginFrame(int width, int height, const Color& background) override
    {
        frame = {0, 0, width, height};
        const ColorBytes color(background);
        SDL_SetRenderDrawColor(renderer.get(), color.r, color.g, color.b, 255);
        SDL_RenderClear(renderer.get());
    }

    void Draw(std::span<const Quad> quads, Vec2 offset) override
    {
        // SDL counts from the top.
        constexpr Vec2 Flip(1, -1);
        // Holds the offset and the flip together. With a height of 1080, an offset of 100 and an
        // origin at 200, y becomes 980 - 200 = 780, which is 300 up from the bottom.
        const Vec2 base(offset.x, static_cast<float>(frame.h) - offset.y);
        for (const Quad& quad : quads) {
            // A full batch waits here for the next quad, which keeps the write below within
            // `vertices`. The flush must precede the change of texture, since the collected quads
            // belong to the old one.
            if (quad.texture != batchTexture || quadCount == BatchQuads) [[unlikely]] {
                Flush();
                batchTexture = quad.texture;
            }
            const Vec2 origin = base + quad.shape.origin * Flip;
            const Vec2 across = quad.shape.xAxis * Flip;
            const Vec2 up = quad.shape.yAxis * Flip;
            // Both types are four bytes in the order r, g, b, a, so the tint is taken over whole.
            const SDL_Color color = std::bit_cast<SDL_Color>(quad.tint);
            const Vec2 from = quad.uvFrom;
            const Vec2 to = quad.uvTo;
            const auto vertex = [color](Vec2 point, float u, float v) {
                return SDL_Vertex{{point.x, point.y}, color, {u, v}};
            };
            SDL_Vertex* corners = &vertices[4 * quadCount++];
            // Around the parallelogram from (0, 0), so that the diagonal from corner 0 to corner 2
            // splits it. `from` belongs to the first of these and `to` to the third.
            corners[0] = vertex(origin, from.x, from.y);
            corners[1] = vertex(origin + across, to.x, from.y);
            corners[2] = vertex(origin + across + up, to.x, to.y);
            corners[3] = vertex(origin + up, from.x, to.y);
        }
    }

    void Present() override
    {
        Flush();
        SDL_RenderPresent(renderer.get());
    }

    Bitmap ReadPixels() override
    {
        // Quads still in the batch would otherwise be absent from the shot.
        Flush();
        Bitmap shot = Bitmap::Blank(frame.w, frame.h);
        if (SDL_RenderReadPixels(renderer.get(), &frame, SDL_PIXELFORMAT_RGBA32, shot.pixels.data(), frame.w * 4) != 0)
            throw std::runtime_error(fmt::format("The screen cannot be read: {}", SDL_GetError()));
        return shot;
    }

private:
    /// SDL would keep a whole frame's vertices, megabytes for a crowd, which pushes the scene out of the processor's
    /// cache. So it gets them in batches of this size, and hands each on at once.
    static constexpr int BatchQuads = 2048;

    void Flush()
    {
        // An empty batch does not look at `batchTexture`, which is null until the first quad.
        SDL_Texture* texture = quadCount > 0 ? static_cast<const WindowTexture*>(batchTexture)->handle.get() : nullptr;
        // Without a texture SDL would fill the triangles with the plain tint, so such a batch is
        // dropped.
        if (texture) {
            SDL_RenderGeometry(renderer.get(), texture, vertices.data(), quadCount * 4, indices.data(), quadCount * 6);
        }
        // Only full batches are pushed on at once; shorter ones are left for SDL to gather.
        if (quadCount == BatchQuads)
            SDL_RenderFlush(renderer.get());
        // Also after a dropped batch, or its quads would be counted into the next one.
        quadCount = 0;
    }

    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer;
    SDL_Rect frame{};
    std::vector<SDL_Vertex> vertices = std::vector<SDL_Vertex>(BatchQuads * 4);
    std::vector<int> indices;
    // Not owned; it is compared with each quad's texture to find where a run ends.
    const Texture* batchTexture = nullptr;
    int quadCount = 0;
};

} // namespace

std::unique_ptr<RenderDevice> RenderDevice::ForWindow(SDL_Window& window)
{
    return std::make_unique<WindowRenderDevice>(window);
}

} // namespace tapgrove

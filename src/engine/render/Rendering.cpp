/*
 * Holds each app's render device, raster cache and overlay, and draws whole frames with them.
 * `Draw` and `Capture` share `Paint`, which begins the frame on the cache and the device, draws
 * the world, then the overlay. They differ in the quality they ask for and in what they do with
 * the result: one presents it, the other reads it back.
 */
#include "engine/render/Rendering.h"

#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/raster/RasterCache.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace tapgrove::Rendering {
namespace {

struct Output {
    explicit Output(std::unique_ptr<RenderDevice> opened) : device(std::move(opened)), cache(*device) {}

    // Declared before the cache, which is built on it and so must be destroyed first.
    std::unique_ptr<RenderDevice> device;
    RasterCache cache;
    int sceneIndex = -1;
};

struct State {
    std::optional<Output> output;
    std::function<void(Painter&)> overlay;
};

Output& Paint(RasterCache::Quality quality)
{
    State& state = AppLocal<State>();
    // With no window opened, the first frame sets up drawing in memory.
    if (!state.output)
        Open(nullptr);
    Output& output = *state.output;
    // Another scene has other pictures.
    if (std::exchange(output.sceneIndex, Scene::Index()) != Scene::Index())
        output.cache.RestartWarmUp();

    // At least one pixel each way, even when the screen reports no size.
    const int width = std::max(RoundToInt(Screen::Size().x), 1);
    const int height = std::max(RoundToInt(Screen::Size().y), 1);
    const Camera* camera = Camera::Main();
    output.cache.BeginFrame(Vec2(width, height), quality);
    output.device->BeginFrame(width, height, camera ? camera->background : Color{0, 0, 0});

    Painter painter(*output.device, output.cache, Vec2(width, height));
    if (camera)
        Renderer::DrawAll(painter, camera->View());
    if (state.overlay)
        Log::Guarded([&] { state.overlay(painter); });
    return output;
}

} // namespace

void Open(SDL_Window* window)
{
    // The old output goes before the new one is made. If opening then throws, there is none, and
    // the next frame falls back to memory.
    Close();
    AppLocal<State>().output.emplace(window ? RenderDevice::ForWindow(*window) : RenderDevice::InMemory());
}

void Close()
{
    AppLocal<State>().output.reset();
}

void SetOverlay(std::function<void(Painter&)> draw)
{
    AppLocal<State>().overlay = std::move(draw);
}

void SetVSync(bool enabled)
{
    if (auto& output = AppLocal<State>().output)
        output->device->SetVSync(enabled);
}

void Draw()
{
    Output& output = Paint(RasterCache::Quality::Live);
    output.device->Present();
    // Comes after presenting, so that this extra work does not hold back the finished frame.
    output.cache.WarmUp();
}

Bitmap Capture()
{
    return Paint(RasterCache::Quality::Exact).device->ReadPixels();
}

void UnloadUnusedAssets()
{
    if (auto& output = AppLocal<State>().output)
        output->cache.Release();
}

} // namespace tapgrove::Rendering

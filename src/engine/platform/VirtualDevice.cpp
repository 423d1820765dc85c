#include "engine/platform/VirtualDevice.h"

#include <SDL.h>

#include <stdexcept>

namespace tapgrove {

VirtualDevice::~VirtualDevice()
{
    if (renderer)
        SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

double VirtualDevice::WaitForFrame(int)
{
    return 1.0 / FramesPerSecond;
}

bool VirtualDevice::PollEvent(DeviceEvent& event)
{
    if (events.empty())
        return false;
    event = std::move(events.front());
    events.pop_front();
    return true;
}

SDL_Renderer* VirtualDevice::Renderer()
{
    if (!renderer) {
        // A software renderer is tied to its surface, and textures to their renderer. So that both outlast a resize,
        // the surface is a token one and the frame is a target texture, which can be replaced.
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (!renderer)
            throw std::runtime_error(SDL_GetError());
    }

    const int width = RoundToInt(metrics.size.x);
    const int height = RoundToInt(metrics.size.y);
    SDL_Texture* const frame = SDL_GetRenderTarget(renderer);
    SDL_Point size{};
    if (frame)
        SDL_QueryTexture(frame, nullptr, nullptr, &size.x, &size.y);
    if (size.x != width || size.y != height) {
        SDL_Texture* const resized =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        if (!resized || SDL_SetRenderTarget(renderer, resized) != 0)
            throw std::runtime_error(SDL_GetError());
        if (frame)
            SDL_DestroyTexture(frame);
    }
    return renderer;
}

bool VirtualDevice::OpenUrl(const std::string& url)
{
    openedUrls.push_back(url);
    return true;
}

bool VirtualDevice::OpenNetworkSettings()
{
    ++networkSettingsOpened;
    return true;
}

} // namespace tapgrove

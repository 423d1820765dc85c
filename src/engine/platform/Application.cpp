/*
 * Holds the app-wide state, such as its events, data folder and quit request, and forwards
 * requests to the current Device. Quit and SetTargetFrameRate only record a wish for others to
 * read, while SetVSync reaches the device at once. The two calls that open something go through
 * WarnUnless, which logs a failure and hands the result back.
 */
#include "engine/platform/Application.h"

#include "engine/core/AppLocal.h"
#include "engine/render/Rendering.h"

namespace tapgrove::Application {
namespace {

struct AppState {
    Event<bool> paused;
    Event<> lowMemory;
    std::string dataFolder;
    int targetFrameRate = 0;
    bool quitRequested = false;
};

AppState& State()
{
    return AppLocal<AppState>();
}

bool WarnUnless(bool opened, std::string_view what)
{
    if (!opened)
        Log::Warning("Could not open {}.", what);
    return opened;
}

} // namespace

Event<bool>& Paused()
{
    return State().paused;
}

Event<>& LowMemory()
{
    return State().lowMemory;
}

void Quit()
{
    State().quitRequested = true;
}

bool IsQuitRequested()
{
    return State().quitRequested;
}

int TargetFrameRate()
{
    return State().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond)
{
    State().targetFrameRate = framesPerSecond;
}

void SetVSync(bool on)
{
    Device::Current().SetVSync(on);
}

Reachability GetReachability()
{
    return Device::Current().GetReachability();
}

bool OpenUrl(const std::string& url)
{
    // Links arrive from remote configuration; one must never name a local file or pass for a program's option.
    const bool isPage = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("market://");
    return WarnUnless(isPage && Device::Current().OpenUrl(url), "the link \"" + url + "\"");
}

bool OpenNetworkSettings()
{
    return WarnUnless(Device::Current().OpenNetworkSettings(), "the network settings");
}

const std::string& DataFolder()
{
    return State().dataFolder;
}

void SetDataFolder(std::string folder)
{
    // "/data//" becomes "/data", while a lone "/" stays, since it is the root.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    State().dataFolder = std::move(folder);
}

std::string Version()
{
    return TAPGROVE_VERSION;
}

std::string Identifier()
{
    return "com.pellux.tapgrove";
}

void UnloadUnusedAssets()
{
    Rendering::UnloadUnusedAssets();
}

} // namespace tapgrove::Application

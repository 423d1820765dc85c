/*
 * Finds the shipped content and the player's folder through SDL, whose allocated strings are
 * copied and freed in TakeString; a null one becomes empty.
 */
#include "engine/platform/Folders.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <filesystem>

namespace tapgrove::Folders {
namespace {

std::string TakeString(char* allocated)
{
    std::string text = allocated ? allocated : "";
    SDL_free(allocated);
    return text;
}

} // namespace

std::string ShippedContent()
{
    const std::filesystem::path program = TakeString(SDL_GetBasePath());
    const std::filesystem::path installed = (program / TAPGROVE_INSTALLED_CONTENT).lexically_normal();
    std::error_code ignored;
    // A check that fails counts as absent, so the folder beside the program is used.
    return std::filesystem::exists(installed, ignored) ? installed : program / "content";
}

std::string PlayerData()
{
    std::string folder = TakeString(SDL_GetPrefPath("", "Tapgrove"));
    if (!folder.empty())
        return folder;
    // The fallback is relative, so it depends on the working directory.
    Log::Error("The usual data folder cannot be used ({}); trying tapgrove-data in this folder.", SDL_GetError());
    return "tapgrove-data";
}

} // namespace tapgrove::Folders

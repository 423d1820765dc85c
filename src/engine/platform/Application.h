#pragma once

#include "engine/core/Event.h"
#include "engine/platform/Device.h"

#include <string>

/// The running app, and what it may ask of its device. Main thread only.
namespace tapgrove::Application {

/// Raised with true when the app goes to the background or under a full-screen ad, and with false when it is back.
/// In between, the scenes stand still.
Event<bool>& Paused();
Event<>& LowMemory();

/// Ends the app after this frame.
void Quit();
bool IsQuitRequested();

/// 0 or less, as at the start, means the display's rate.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
void SetVSync(bool on);

Reachability GetReachability();
/// Opens a page in the browser or the store. A failure is logged and gives false.
bool OpenUrl(const std::string& url);
bool OpenNetworkSettings();

/// Where the app keeps its files; without a slash at the end.
const std::string& DataFolder();
/// For the engine.
void SetDataFolder(std::string folder);
std::string Version();
/// The package name under which a store lists the app.
std::string Identifier();

/// Frees the pictures and glyphs; each is made again when it is next needed.
void UnloadUnusedAssets();

} // namespace tapgrove::Application

#pragma once

#include "PelluxSDK/Scripts/Patterns/SdkMonoSingleton.h"
#include "engine/core/TimeScalePause.h"

namespace tapgrove::Pellux {

class InternetCheckerObject;

/// Watches the connection while its loop runs. When the network is gone or the server probe fails, it shows a popup,
/// pauses the game and takes banners and MRECs off the screen. Without a watcher in the scene, the static operations
/// do nothing.
class InternetChecker : public SdkMonoSingleton<InternetChecker> {
public:
    static void Describe(Fields<InternetChecker>& fields);
    void OnStart() override { Initialize(); }

    /// Both the setting and the remote switch are on.
    static bool IsActive();
    /// As the loop last found it.
    bool IsNetworkReachable() const { return _isReachable && _isServerReachable; }

    static void StartCheck(float timeDelay = 0);
    static void StopCheck();
    static void ClosePopup();

    /// Makes the popup, the first time that it finds the watcher active.
    void Initialize();
    /// Starts the loop after `timeDelay` seconds of game time. A loop that is already running is stopped instead.
    void StartInternetCheck(float timeDelay = 0);
    void StopInternetCheck();
    void OpenNoInternetPopup();
    void HideNoInternetPopup();
    void UpdatePopupStatus();

private:
    Routine InternetCheckLoop(float timeDelay);
    Routine PingGoogle();

    /// Answers a HEAD request with 204.
    std::string _probeUrl = "https://connectivitycheck.gstatic.com/generate_204";

    Ref<InternetCheckerObject> _popupNoInternet;
    TimeScalePause _gamePause;
    RoutineHandle _coInternetCheck;
    bool _isReachable = false;
    bool _isServerReachable = false;
    bool _isInitialized = false;
};

} // namespace tapgrove::Pellux

#pragma once

#include "PelluxSDK/Scripts/Patterns/SdkMonoSingleton.h"

namespace tapgrove::Pellux {

/// The tracking-permission manager. This platform asks for no such permission, so it counts as given.
class AppTrackingManager : public SdkMonoSingleton<AppTrackingManager> {
public:
    static bool IsRequestAuthorized() { return true; }
    static bool IsAttAccepted() { return true; }

    void RequestAuthorization() {}
};

} // namespace tapgrove::Pellux

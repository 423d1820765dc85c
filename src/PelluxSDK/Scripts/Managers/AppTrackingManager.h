#pragma once

#include "PelluxSDK/Scripts/Patterns/SdkMonoSingleton.h"

namespace tapgrove::Pellux {

/// The tracking-permission manager. This platform asks for no such permission, so it counts as given; a subclass
/// can put a real prompt behind it.
class AppTrackingManager : public SdkMonoSingleton<AppTrackingManager> {
public:
    static bool IsRequestAuthorized() { return !Instance() || Instance()->HasAnswer(); }
    static bool IsAttAccepted() { return !Instance() || Instance()->HasPermission(); }

    virtual void RequestAuthorization() {}

protected:
    virtual bool HasAnswer() const { return true; }
    virtual bool HasPermission() const { return true; }
};

} // namespace tapgrove::Pellux

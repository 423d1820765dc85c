#pragma once

#include "PelluxSDK/Scripts/Patterns/SdkMonoSingleton.h"
#include "engine/core/AppLocal.h"

#include <string_view>

namespace tapgrove {

/// The app's shell: it outlasts every scene, and knows whether the splash is over.
class GlobalManager : public Pellux::SdkMonoSingleton<GlobalManager> {
public:
    static constexpr std::string_view AdMrecLeftName = "mrec_left";
    static constexpr std::string_view AdMrecRightName = "mrec_right";

    static bool IsSplashEnded() { return AppLocal<Splash>().ended; }
    static void SetSplashEnded(bool value) { AppLocal<Splash>().ended = value; }

private:
    struct Splash {
        bool ended = false;
    };
};

} // namespace tapgrove

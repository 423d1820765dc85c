#pragma once

#include "PelluxSDK/Scripts/Managers/Ads/AbstractNetworkManager.h"

namespace tapgrove::Pellux {

/// A stand-by adapter without units, whose initialisation fails and calls back inside the call.
class IronSourceNetworkManager : public AbstractNetworkManager {
public:
    std::string_view NetworkName() const override { return "ironSource"; }
    bool IsActive() const override { return false; }
    float GetAdaptiveBannerHeight(int /*width*/) const override { return 50; }

    void Initialize(Action onInitialized = {}) override
    {
        AbstractNetworkManager::Initialize();
        isInitialized = false;
        onInitialized();
    }
};

} // namespace tapgrove::Pellux

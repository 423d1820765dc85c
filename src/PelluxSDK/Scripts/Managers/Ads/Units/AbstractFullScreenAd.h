#pragma once

#include "PelluxSDK/Scripts/Managers/Ads/Units/AdUnit.h"

#include <atomic>

namespace tapgrove::Pellux {

/// The one body of the app-open, interstitial and rewarded units: an ad that expires, and is shown for one request at
/// a time.
class AbstractFullScreenAd : public AdUnit {
public:
    using AdUnit::AdUnit;

    virtual float TimeExpiredSec() const { return 3600; }
    void SetExpiredTime();
    /// It was loaded, but its ad has expired or the network no longer holds it.
    bool IsStale() const { return Status == Data::AdStatus::Loaded && !IsReadyToShow(); }
    /// The network has been asked to show it, and that request has not been answered.
    bool IsShowUnderWay() const { return ShowingTime != Data::NoTime; }

    /// The placement and the count of retries survive.
    virtual void Reset();

    double ExpiredTime = Data::NoTime;
    double ShowingTime = Data::NoTime;
    Data::RewardDone OnAdShowDone;
    /// A request is waiting, for a load or through its delay.
    bool IsWaitingLoadToShow = false;
    /// Only ever true of a rewarded unit. The network's thread sets it.
    std::atomic<bool> IsCanClaimReward = false;
};

class AbstractOpenAd : public AbstractFullScreenAd {
public:
    using AbstractFullScreenAd::AbstractFullScreenAd;

    float TimeExpiredSec() const override { return 14400; }
};

class AbstractInterstitial : public AbstractFullScreenAd {
public:
    using AbstractFullScreenAd::AbstractFullScreenAd;
};

class AbstractRewarded : public AbstractFullScreenAd {
public:
    using AbstractFullScreenAd::AbstractFullScreenAd;

    /// Unlike the others it also forgets the source.
    void Reset() override;
};

} // namespace tapgrove::Pellux

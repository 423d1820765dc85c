/*
 * Sets when a full-screen ad expires, counted from the moment of the call, and clears a unit's
 * load and show state before unloading its ad.
 */
#include "PelluxSDK/Scripts/Managers/Ads/Units/AbstractFullScreenAd.h"

#include "engine/core/Time.h"

namespace tapgrove::Pellux {

void AbstractFullScreenAd::SetExpiredTime()
{
    ExpiredTime = Time::RealNow() + TimeExpiredSec();
}

void AbstractFullScreenAd::Reset()
{
    OnAdShowDone = {};
    ShowingTime = ExpiredTime = Data::NoTime;
    IsCanClaimReward = false;
    Unload();
}

void AbstractRewarded::Reset()
{
    SetAdSourceName({});
    AbstractFullScreenAd::Reset();
}

} // namespace tapgrove::Pellux

/*
 * Keeps one ad unit's load state, timed against the stamp in `RequestTime`, and guards the source
 * name with a lock so that other threads can use it.
 */
#include "PelluxSDK/Scripts/Managers/Ads/Units/AdUnit.h"

#include "engine/core/Time.h"

namespace tapgrove::Pellux {

bool AdUnit::UpdateStatusLoading()
{
    const bool timedOut = Status == Data::AdStatus::Loading && TimeOutLoadSec() < Time::RealNow() - RequestTime;
    if (timedOut)
        Status = Data::AdStatus::NotLoaded;
    return timedOut;
}

float AdUnit::GetLoadedDuration(float fallback) const
{
    // No request counts as 0 seconds, so it ends in `fallback`, as does a request made at this
    // very instant.
    const double duration = RequestTime == Data::NoTime ? 0 : Time::RealNow() - RequestTime;
    return duration > 0 ? static_cast<float>(duration) : fallback;
}

std::string AdUnit::AdSourceName() const
{
    const std::lock_guard lock(sourceMutex);
    return adSourceName;
}

void AdUnit::SetAdSourceName(std::string name)
{
    const std::lock_guard lock(sourceMutex);
    adSourceName = std::move(name);
}

void AdUnit::Unload()
{
    Status = Data::AdStatus::NotLoaded;
    RequestTime = Data::NoTime;
    DestroyAd();
}

} // namespace tapgrove::Pellux

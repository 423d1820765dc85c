#pragma once

#include "PelluxSDK/Scripts/Data/AdData.h"
#include "PelluxSDK/Scripts/Data/AdUnitConfig.h"
#include "engine/scene/Routine.h"

#include <mutex>

namespace tapgrove::Pellux {

/// The state of one configured ad unit, of any format. It starts no work: its adapter owns it and drives it, on the
/// main thread.
class AdUnit : public Object {
public:
    explicit AdUnit(Data::AdUnitConfig config) : Config(std::move(config)) {}

    virtual float TimeOutLoadSec() const { return 120; }
    virtual bool IsReadyToShow() const = 0;
    virtual void DestroyAd() {}

    /// Gives up a load that has run for longer than the time-out, and says whether it did.
    bool UpdateStatusLoading();
    /// The seconds since the request, or `fallback` when there are none.
    float GetLoadedDuration(float fallback) const;
    Data::AdData AdData() const { return {Placement, Config.AdUnitId(), Config.Type, AdSourceName()}; }

    // The network that served the last ad. Any thread may call these two.
    std::string AdSourceName() const;
    void SetAdSourceName(std::string name);

    const Data::AdUnitConfig Config;
    Data::AdStatus Status = Data::AdStatus::NotLoaded;
    double RequestTime = Data::NoTime;
    /// Of the last show request.
    std::string Placement;
    int LoadedRetryAttempts = 0;
    RoutineHandle CoTryReloadAd;

protected:
    /// Forgets the ad, and the request for one.
    void Unload();

private:
    mutable std::mutex sourceMutex;
    std::string adSourceName;
};

/// A native unit. The settings accept one, but no adapter builds it.
class AbstractNativeAd : public AdUnit {
public:
    using AdUnit::AdUnit;

    void Reset() { Unload(); }
};

} // namespace tapgrove::Pellux

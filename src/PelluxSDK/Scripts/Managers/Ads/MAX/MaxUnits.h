#pragma once

#include "PelluxSDK/Scripts/Managers/Ads/Units/AbstractBanner.h"
#include "PelluxSDK/Scripts/Managers/Ads/Units/AbstractFullScreenAd.h"
#include "services/AdNetworkService.h"

// The units of the working adapter, which ask the ad network.

namespace tapgrove::Pellux {

/// The unit as the ad network knows it.
AdNetworkService::Unit NetworkUnitOf(const AdUnit& unit);
/// The network holds an ad for the unit, and that has not expired.
bool HoldsFreshAd(const AbstractFullScreenAd& unit);

template <class Base>
class MaxFullScreenAd final : public Base {
public:
    using Base::Base;

    bool IsReadyToShow() const override { return HoldsFreshAd(*this); }
};

using MaxOpenAd = MaxFullScreenAd<AbstractOpenAd>;
using MaxInterstitial = MaxFullScreenAd<AbstractInterstitial>;
using MaxRewarded = MaxFullScreenAd<AbstractRewarded>;

/// A banner or an MREC.
class MaxBanner final : public AbstractBanner {
public:
    using AbstractBanner::AbstractBanner;

    bool IsReadyToShow() const override { return IsInitialized && !IsNewAdViewRequired; }
    void DestroyAd() override;
    void SetAutoRefresh(bool on) override;

    /// Replaces the view with a hidden one at the current options, which starts to load.
    void CreateView();
    /// A banner is never in the middle row.
    AdAnchor GetBannerPosition() const;
    AdAnchor GetAdViewPosition() const;

    /// It has a view.
    bool IsInitialized = false;

private:
    /// In dp from the top left of the safe area.
    Vec2 CustomPlace() const;
};

} // namespace tapgrove::Pellux

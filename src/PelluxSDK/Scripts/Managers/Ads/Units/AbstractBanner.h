#pragma once

#include "PelluxSDK/Scripts/Managers/Ads/Units/AdUnit.h"

namespace tapgrove::Pellux {

/// A banner or MREC unit: a view that the network keeps, and whether the app wants it on screen. It never expires.
class AbstractBanner : public AdUnit {
public:
    using AdUnit::AdUnit;

    float TimeOutLoadSec() const override { return 60; }
    virtual void SetAutoRefresh(bool /*on*/) {}

    bool IsMRec() const { return Config.Size == Data::AdUnitSize::MREC; }
    Data::AdStatus LoadStatus() const { return Status; }

    Data::AdViewOptions AdViewOptionsDefault() const
    {
        return {Config.Position, Config.X, Config.Y, Config.IsCollapsible};
    }

    /// Other options take effect at the next load, which the next show brings about.
    void UpdateAdView(const Data::AdViewOptions& options);
    void ResetAdView() { UpdateAdView(AdViewOptionsDefault()); }
    /// The top left corner of an MREC with the current options, in pixels from the top left of the screen.
    Vec2 GetMRecCustomPosition() const;

    /// The app wants the view on screen.
    bool IsShowing = false;
    /// The network has been told to show it.
    bool IsBannerViewShowed = true;
    /// The view has to be created before it can show.
    bool IsNewAdViewRequired = true;
    Data::AdViewOptions CurrentAdViewOptions = AdViewOptionsDefault();
};

} // namespace tapgrove::Pellux

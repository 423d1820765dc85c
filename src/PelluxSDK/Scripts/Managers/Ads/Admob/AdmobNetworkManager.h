#pragma once

#include "PelluxSDK/Scripts/Managers/Ads/AbstractNetworkManager.h"

#include <stdexcept>

namespace tapgrove::Pellux {

/// A unit of the stand-by adapter: with no network to wait for, it is always ready.
template <class Base>
class AdmobUnit final : public Base {
public:
    using Base::Base;

    bool IsReadyToShow() const override { return true; }
};

using AdmobBanner = AdmobUnit<AbstractBanner>;
using AdmobInterstitial = AdmobUnit<AbstractInterstitial>;
using AdmobOpenAd = AdmobUnit<AbstractOpenAd>;
using AdmobRewarded = AdmobUnit<AbstractRewarded>;

class AdmobNativeAd final : public AbstractNativeAd {
public:
    using AbstractNativeAd::AbstractNativeAd;

    bool IsReadyToShow() const override { Refuse(); }
    void DestroyAd() override { Refuse(); }

private:
    [[noreturn]] static void Refuse() { throw std::logic_error("Native ads are not implemented"); }
};

/// A stand-by adapter. This platform lacks its network, so it builds no units and its initialisation fails.
class AdmobNetworkManager : public AbstractNetworkManager {
public:
    std::string_view NetworkName() const override { return "Admob"; }
    bool IsActive() const override { return false; }
    float GetAdaptiveBannerHeight(int /*width*/) const override { return 0.1f; }

    void Initialize(Action onInitialized = {}) override
    {
        AbstractNetworkManager::Initialize(std::move(onInitialized));
        OnInitializeCompleted(false);
    }

protected:
    void ShowNetworkInterstitial(AbstractInterstitial& unit) override { OnAdClosed(unit); }

    void ShowNetworkRewarded(AbstractRewarded& unit) override
    {
        unit.IsCanClaimReward = true;
        OnAdClosed(unit);
    }
};

} // namespace tapgrove::Pellux

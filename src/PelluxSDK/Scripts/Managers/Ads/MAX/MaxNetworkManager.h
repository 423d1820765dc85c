#pragma once

#include "PelluxSDK/Scripts/Managers/Ads/AbstractNetworkManager.h"
#include "services/AdNetworkService.h"

namespace tapgrove::Pellux {

/// The working adapter: it builds the configured units and binds them to the app's `AdNetworkService`.
class MaxNetworkManager : public AbstractNetworkManager {
public:
    void OnDestroy() override;

    std::string_view NetworkName() const override { return "AppLovin"; }
    bool IsActive() const override { return true; }
    /// The network is started once. If it never answers, there is never an outcome.
    void Initialize(Action onInitialized = {}) override;
    void OpenDebuggerMenu() override;
    float GetAdaptiveBannerHeight(int width) const override;

protected:
    void InitializeAdUnit() override;
    void LoadNetworkOpenAd(AbstractOpenAd& unit) override { LoadFullScreen(unit); }
    void ShowNetworkOpenAd(AbstractOpenAd& unit) override { ShowFullScreen(unit); }
    void LoadNetworkBanner(AbstractBanner& unit) override;
    void ShowNetworkBanner(AbstractBanner& unit) override;
    void HideNetworkBanner(AbstractBanner& unit) override;
    void LoadNetworkInterstitial(AbstractInterstitial& unit) override { LoadFullScreen(unit); }
    void ShowNetworkInterstitial(AbstractInterstitial& unit) override { ShowFullScreen(unit); }
    void LoadNetworkRewarded(AbstractRewarded& unit) override { LoadFullScreen(unit); }
    void ShowNetworkRewarded(AbstractRewarded& unit) override { ShowFullScreen(unit); }

private:
    static void LoadFullScreen(const AdUnit& unit);
    static void ShowFullScreen(const AdUnit& unit);

    void OnNetworkStarted(const std::string& country);
    /// Listens for the formats that have units.
    void InitializeCallbacks();
    void LogTiktokAdPaidEvent(const AdNetworkService::Ad& ad) const;

    // On the network's thread.
    AdUnit* FindUnit(AdKind kind, std::string_view id) const;
    void OnReport(AdKind kind, const AdNetworkService::Report& report);
    void OnRevenuePaid(AdUnit& unit, const AdNetworkService::Ad& ad);

    bool isNetworkStarted = false;
    /// Set before the first report can come.
    std::string countryCode;
    std::vector<AdKind> subscriptions;
};

} // namespace tapgrove::Pellux

/*
 * Builds the configured ad units, starts the ad network once, and carries calls and reports
 * between the two. Commands go out through the load and show overrides, which translate a unit
 * into the network's own kind and id. Reports come back through one listener per kind, are matched
 * to a unit, and go on to the base class's handlers. The listeners are set only after the network
 * has started and must be removed before the units are destroyed.
 */
#include "PelluxSDK/Scripts/Managers/Ads/MAX/MaxNetworkManager.h"

#include "PelluxSDK/Scripts/Managers/Ads/MAX/MaxUnits.h"
#include "PelluxSDK/Scripts/Managers/DataSdkManager.h"
#include "PelluxSDK/Scripts/Managers/MainThreadExecutor.h"
#include "PelluxSDK/Scripts/Managers/TiktokManager.h"
#include "services/Services.h"

namespace tapgrove::Pellux {

// Sorts each configured unit into the list for its format; a type not named here gets no unit.
// MRECs share the Banner type and are told apart by size. The lists also decide later which kinds
// are listened to.
void MaxNetworkManager::InitializeAdUnit()
{
    using enum Data::AdUnitType;
    for (const Data::AdUnitConfig& config : DataSdkManager::Applovin::AdUnits()) {
        if (config.Type == OpenAd)
            _openAdList.push_back(std::make_unique<MaxOpenAd>(config));
        else if (config.Type == Banner)
            (config.Size == Data::AdUnitSize::MREC ? _mrecAdList : _bannerAdList)
                .push_back(std::make_unique<MaxBanner>(config));
        else if (config.Type == Interstitial)
            _interAdList.push_back(std::make_unique<MaxInterstitial>(config));
        else if (config.Type == Reward)
            _rewardAdList.push_back(std::make_unique<MaxRewarded>(config));
    }
}

void MaxNetworkManager::Initialize(Action onInitialized)
{
    // Each call hands its callback to the base class, but only the first one finds the flag false
    // and starts the network.
    AbstractNetworkManager::Initialize(std::move(onInitialized));
    if (!std::exchange(isNetworkStarted, true))
        Services::AdNetwork().Initialize(MainThreadExecutor::Relay(this, &MaxNetworkManager::OnNetworkStarted));
}

// The order matters. The country must be stored before a listener can deliver a paid report that
// reads it, and the listeners must be in place before completion is announced, or reports of loads
// begun from there could be missed.
void MaxNetworkManager::OnNetworkStarted(const std::string& country)
{
    countryCode = country;
    InitializeCallbacks();
    OnInitializeCompleted(true);
}

void MaxNetworkManager::InitializeCallbacks()
{
    const auto subscribe = [this](AdKind kind, const auto& units) {
        if (units.empty())
            return;
        // Remembered so that OnDestroy clears exactly the listeners set here, each of which holds
        // a pointer to this manager.
        subscriptions.push_back(kind);
        Services::AdNetwork().SetListener(kind, [this, kind](const auto& report) { OnReport(kind, report); });
    };
    subscribe(AdKind::AppOpen, _openAdList);
    subscribe(AdKind::Banner, _bannerAdList);
    subscribe(AdKind::MRec, _mrecAdList);
    subscribe(AdKind::Interstitial, _interAdList);
    subscribe(AdKind::Rewarded, _rewardAdList);
}

void MaxNetworkManager::OnDestroy()
{
    // The network's thread must be done with the units before they go.
    for (const AdKind kind : subscriptions)
        Services::AdNetwork().SetListener(kind, {});
}

AdUnit* MaxNetworkManager::FindUnit(AdKind kind, std::string_view id) const
{
    switch (kind) {
    case AdKind::AppOpen:
        return GetOpenAdById(id);
    case AdKind::Interstitial:
        return GetInterstitialById(id);
    case AdKind::Rewarded:
        return GetRewardedById(id);
    case AdKind::Banner:
        return GetBannerById(id);
    case AdKind::MRec:
        return GetMRecById(id);
    }
    // Reached only for a kind outside the cases above; OnReport then drops the report.
    return nullptr;
}

void MaxNetworkManager::OnReport(AdKind kind, const AdNetworkService::Report& report)
{
    AdUnit* const unit = FindUnit(kind, report.ad.unitId);
    // A report whose id matches no configured unit is ignored.
    if (!unit)
        return;

    using enum AdNetworkService::Report::What;
    switch (report.what) {
    case Loaded:
        // Stored before OnAdLoaded, so that the source is already on the unit when the load is
        // handled.
        unit->SetAdSourceName(report.ad.source);
        return OnAdLoaded(*unit, report.ad.latencyMilliseconds);
    case LoadFailed:
        return OnAdLoadFailed(*unit, report.ad.latencyMilliseconds, report.error);
    case Displayed:
    // An expanded banner counts as opened, just as a collapsed one counts as closed below.
    case Expanded:
        return OnAdOpened(*unit);
    case DisplayFailed:
        // A cast to a reference throws std::bad_cast on a mismatch, so this report may come only
        // for full-screen kinds. The reward case has the same need for rewarded units.
        return OnAdShowFailed(dynamic_cast<AbstractFullScreenAd&>(*unit), report.error);
    case Clicked:
        return OnAdClicked(*unit);
    case Paid:
        return OnRevenuePaid(*unit, report.ad);
    case RewardEarned:
        // Only marks the reward as claimable; the end of the show is handled by the separate
        // Hidden report.
        dynamic_cast<AbstractRewarded&>(*unit).IsCanClaimReward = true;
        return;
    case Hidden:
    case Collapsed:
        return OnAdClosed(*unit);
    }
}

void MaxNetworkManager::OnRevenuePaid(AdUnit& unit, const AdNetworkService::Ad& ad)
{
    // An empty source keeps the name stored when the ad loaded.
    if (!ad.source.empty())
        unit.SetAdSourceName(ad.source);
    // The currency is fixed, and the country is the one received at network start, not part of the
    // report.
    OnAdPaid(unit, {ad.revenuePrecision, ad.revenue, "USD", Data::AdNetwork::AppLovin, countryCode});
    // Open ads are left out of the TikTok report. The ad is captured by copy because the reference
    // belongs to the report and may be gone when the posted work runs.
    if (unit.Config.Type != Data::AdUnitType::OpenAd)
        Post([this, ad] { LogTiktokAdPaidEvent(ad); });
}

void MaxNetworkManager::LogTiktokAdPaidEvent(const AdNetworkService::Ad& ad) const
{
    EventParams values{{"device_ad_mediation_platform", "applovin_max_sdk"},
                       {"revenue", ad.revenue},
                       {"country_code", countryCode},
                       {"network_name", ad.source},
                       {"ad_format", ad.format},
                       {"ad_unit_id", ad.unitId},
                       {"placement", ad.placement},
                       {"network_placement", ad.networkPlacement}};
    TiktokManager::LogAdRevenue(values);
}

void MaxNetworkManager::LoadFullScreen(const AdUnit& unit)
{
    Services::AdNetwork().LoadAd(NetworkUnitOf(unit));
}

void MaxNetworkManager::ShowFullScreen(const AdUnit& unit)
{
    Services::AdNetwork().ShowAd(NetworkUnitOf(unit));
}

void MaxNetworkManager::LoadNetworkBanner(AbstractBanner& unit)
{
    // The cast holds because InitializeAdUnit fills both banner lists with MaxBanner alone.
    dynamic_cast<MaxBanner&>(unit).CreateView();
}

void MaxNetworkManager::ShowNetworkBanner(AbstractBanner& unit)
{
    // Shows the view only if the flag was still false, so repeated calls do nothing until hiding
    // or recreating the view clears it.
    if (!std::exchange(unit.IsBannerViewShowed, true))
        Services::AdNetwork().ShowView(NetworkUnitOf(unit));
}

void MaxNetworkManager::HideNetworkBanner(AbstractBanner& unit)
{
    // Cleared so that the next ShowNetworkBanner reaches the network again.
    unit.IsBannerViewShowed = false;
    Services::AdNetwork().HideView(NetworkUnitOf(unit));
}

float MaxNetworkManager::GetAdaptiveBannerHeight(int width) const
{
    return Services::AdNetwork().AdaptiveBannerHeight(static_cast<float>(width));
}

void MaxNetworkManager::OpenDebuggerMenu()
{
    Services::AdNetwork().OpenDebugger();
}

} // namespace tapgrove::Pellux

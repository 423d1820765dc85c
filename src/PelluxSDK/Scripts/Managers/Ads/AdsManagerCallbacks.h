#pragma once

#include "PelluxSDK/Scripts/Data/AdData.h"
#include "engine/core/Event.h"

/// The hub through which every load, show, click, revenue and close is reported, on the main thread: one group of
/// events for each format. MRECs report as banners.
namespace tapgrove::Pellux::AdsManagerCallbacks {

template <class... Args>
using AdEvent = Event<const Data::AdData&, Args...>;

/// What every group has. Durations are seconds.
struct Group {
    AdEvent<> OnLoadEvent;
    AdEvent<float> OnLoadedEvent;
    AdEvent<float, const std::string&> OnLoadedFailedEvent;
    /// A show was requested.
    AdEvent<> OnDisplayEvent;
    /// The network opened the ad.
    AdEvent<> OnDisplayedEvent;
    AdEvent<> OnClickedEvent;
    AdEvent<const Data::AdPaid&> OnPaidEvent;
    AdEvent<> OnClosedEvent;
};

struct BannerGroup : Group {
    AdEvent<Data::AdShowStatus> OnDisplayCompletedEvent;
};

/// A group whose shows the network can fail.
struct FallibleGroup : Group {
    AdEvent<const std::string&> OnDisplayFailedEvent;
};

struct PlainGroup : FallibleGroup {
    AdEvent<Data::AdShowStatus> OnDisplayCompletedEvent;
};

struct RewardedGroup : FallibleGroup {
    /// Also says whether the reward was earned.
    AdEvent<Data::AdShowStatus, bool> OnDisplayCompletedEvent;
};

BannerGroup& Banner();
PlainGroup& OpenAd();
PlainGroup& Interstitial();
RewardedGroup& Rewarded();
PlainGroup& Native();

/// The group of a format.
Group& Of(Data::AdUnitType type);
/// The same for a format other than the banner.
FallibleGroup& FallibleOf(Data::AdUnitType type);
/// Raises `OnDisplayCompletedEvent` in the group of the payload's format.
void RaiseCompleted(const Data::AdData& data, Data::AdShowStatus status, bool isRewardEarned = false);

} // namespace tapgrove::Pellux::AdsManagerCallbacks

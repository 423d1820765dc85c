/*
 * Holds one hub with a group of events per format and routes a format to its group. Listeners use
 * the typed accessors, while code that has only a format value goes through `Of`, `FallibleOf` or
 * `RaiseCompleted`.
 */
#include "PelluxSDK/Scripts/Managers/Ads/AdsManagerCallbacks.h"

#include "engine/core/AppLocal.h"

namespace tapgrove::Pellux::AdsManagerCallbacks {

namespace {

using Data::AdUnitType;

struct Hub {
    BannerGroup banner;
    PlainGroup openAd;
    PlainGroup interstitial;
    RewardedGroup rewarded;
    PlainGroup native;
};

// Whatever is neither an open ad nor an interstitial gets the native group, so callers must sort
// out banners and rewarded ads first.
PlainGroup& PlainOf(AdUnitType type)
{
    if (type == AdUnitType::OpenAd)
        return OpenAd();
    return type == AdUnitType::Interstitial ? Interstitial() : Native();
}

} // namespace

BannerGroup& Banner()
{
    return AppLocal<Hub>().banner;
}

PlainGroup& OpenAd()
{
    return AppLocal<Hub>().openAd;
}

PlainGroup& Interstitial()
{
    return AppLocal<Hub>().interstitial;
}

RewardedGroup& Rewarded()
{
    return AppLocal<Hub>().rewarded;
}

PlainGroup& Native()
{
    return AppLocal<Hub>().native;
}

Group& Of(AdUnitType type)
{
    if (type == AdUnitType::Banner)
        return Banner();
    return FallibleOf(type);
}

FallibleGroup& FallibleOf(AdUnitType type)
{
    if (type == AdUnitType::Reward)
        return Rewarded();
    return PlainOf(type);
}

// Branches by type because the completion events differ in signature and are not part of `Group`.
// `isRewardEarned` reaches only rewarded listeners and is dropped for the rest.
void RaiseCompleted(const Data::AdData& data, Data::AdShowStatus status, bool isRewardEarned)
{
    if (data.AdType == AdUnitType::Banner)
        Banner().OnDisplayCompletedEvent.Raise(data, status);
    else if (data.AdType == AdUnitType::Reward)
        Rewarded().OnDisplayCompletedEvent.Raise(data, status, isRewardEarned);
    else
        PlainOf(data.AdType).OnDisplayCompletedEvent.Raise(data, status);
}

} // namespace tapgrove::Pellux::AdsManagerCallbacks

/*
 * Passes calls about banners and MRECs to the adapter that serves banners, and works out how much
 * of the screen a banner takes. With no such adapter, commands do nothing, lookups give null and
 * the size is zero. The collapsible banner and the background cover are components of their own,
 * fetched through Live and skipped when it gives null. Stopping the collapsible can bring views
 * back, so it has to come before the hiding of MRECs.
 */
#include "PelluxSDK/Scripts/Components/Ads/BannerBackground.h"
#include "PelluxSDK/Scripts/Components/Ads/BannerCollapsiable.h"
#include "PelluxSDK/Scripts/Managers/Ads/AbstractNetworkManager.h"
#include "PelluxSDK/Scripts/Managers/Ads/AdsManager.h"
#include "PelluxSDK/Scripts/Utilities/SdkScreenUtils.h"
#include "engine/platform/Screen.h"

namespace tapgrove::Pellux {

namespace {

using Adapter = AbstractNetworkManager;
using Data::AdUnitSize;

/// Does nothing without the target.
template <class Target, class... Params, class... Args>
void Forward(Target* target, void (Target::*operation)(Params...), const Args&... args)
{
    // The method's parameter types and the given arguments are deduced apart, so an argument only
    // has to convert to what the method takes.
    if (target)
        (target->*operation)(args...);
}

/// A side of 0 stands for the screen's.
Vec2 SizeInDp(AdUnitSize size, const Adapter& adapter)
{
    switch (size) {
    // Both sides 0 means the screen's width and, after the cap in GetBannerSizeInPx, 15% of its
    // height.
    case AdUnitSize::None:
        return Vec2(0);
    case AdUnitSize::Adaptive:
        return {0, adapter.GetAdaptiveBannerHeight(-1)};
    case AdUnitSize::MREC:
        return Data::AdSizeConst::MediumRectangle;
    case AdUnitSize::IABBanner:
        return Data::AdSizeConst::IABBanner;
    case AdUnitSize::Leaderboard:
        return Data::AdSizeConst::Leaderboard;
    default:
        return Data::AdSizeConst::Banner;
    }
}

} // namespace

void AdsManager::LoadBanner(std::string_view adName)
{
    Forward(BannerNetwork(), &Adapter::LoadBanner, adName);
}

AbstractBanner* AdsManager::GetBannerByName(std::string_view adName)
{
    // Null when there is no banner network, so callers have to check the result before using it.
    return BannerNetwork() ? BannerNetwork()->GetBannerByName(adName) : nullptr;
}

void AdsManager::ShowBanner(std::string_view placement, std::string_view adName)
{
    if (Adapter* network = BannerNetwork())
        network->ShowBanner(placement, adName);
}

void AdsManager::HideBanner(std::string_view adName)
{
    Forward(BannerNetwork(), &Adapter::HideBanner, adName);
}

void AdsManager::UpdateAdViewBanner(std::string_view adName, const Data::AdViewOptions& options)
{
    Forward(BannerNetwork(), &Adapter::UpdateAdViewBanner, adName, options);
}

void AdsManager::ResetAdViewBanner(std::string_view adName)
{
    Forward(BannerNetwork(), &Adapter::ResetAdViewBanner, adName);
}

void AdsManager::LoadMRec(std::string_view adName)
{
    Forward(BannerNetwork(), &Adapter::LoadMRec, adName);
}

AbstractBanner* AdsManager::GetMRecByName(std::string_view adName)
{
    return BannerNetwork() ? BannerNetwork()->GetMRecByName(adName) : nullptr;
}

void AdsManager::ShowMRec(std::string_view placement, std::string_view adName)
{
    Forward(BannerNetwork(), &Adapter::ShowMRec, placement, adName);
}

void AdsManager::HideMRec(std::string_view adName)
{
    Forward(BannerNetwork(), &Adapter::HideMRec, adName);
}

void AdsManager::UpdateAdViewMRec(std::string_view adName, const Data::AdViewOptions& options)
{
    Forward(BannerNetwork(), &Adapter::UpdateAdViewMRec, adName, options);
}

void AdsManager::ResetAdViewMRec(std::string_view adName)
{
    Forward(BannerNetwork(), &Adapter::ResetAdViewMRec, adName);
}

void AdsManager::HideAllBanner()
{
    Forward(BannerNetwork(), &Adapter::HideAllBanner);
}

void AdsManager::HideAllMrec()
{
    // Stopping the collapsible restores the views it had dismissed, so doing it after the hiding
    // could put MRECs back on screen.
    BannerCollapsibleDeactive();
    Forward(BannerNetwork(), &Adapter::HideAllMrec);
}

void AdsManager::HideAllBannerMrec()
{
    // First, because it brings back the views that it had dismissed.
    BannerCollapsibleDeactive();
    HideAllBanner();
    // Goes straight to the adapter, since the HideAllMrec of this class would stop the collapsible
    // a second time.
    Forward(BannerNetwork(), &Adapter::HideAllMrec);
}

void AdsManager::DismissBannerMRecs()
{
    Forward(BannerNetwork(), &Adapter::DismissBannerMRecs);
}

void AdsManager::RestoreBannerMRecs()
{
    Forward(BannerNetwork(), &Adapter::RestoreBannerMRecs);
}

void AdsManager::DismissInternetBannerMRecs()
{
    Forward(BannerNetwork(), &Adapter::DismissInternetBannerMRecs);
}

void AdsManager::RestoreInternetBannerMRecs()
{
    Forward(BannerNetwork(), &Adapter::RestoreInternetBannerMRecs);
}

void AdsManager::BannerCollapsibleActive(float timeDelayShow)
{
    // Needs both a banner network and a live component; if either is absent, nothing starts.
    if (BannerNetwork())
        Forward(Live(&AdsManager::_bannerCollapsible), &BannerCollapsiable::StartAd, timeDelayShow);
}

void AdsManager::BannerCollapsibleDeactive()
{
    if (BannerNetwork())
        Forward(Live(&AdsManager::_bannerCollapsible), &BannerCollapsiable::StopAd);
}

void AdsManager::ShowBannerBg(AdUnitSize adBannerSize, Data::AdUnitPosition adPosition)
{
    // Depends on the cover alone, so it can show even when there is no banner network.
    if (BannerBackground* cover = Live(&AdsManager::_bannerBackgroundCover))
        cover->Show(adBannerSize, adPosition);
}

void AdsManager::HideBannerBg()
{
    Forward(Live(&AdsManager::_bannerBackgroundCover), &BannerBackground::Hide);
}

Vec2 AdsManager::GetBannerSizeInPx(AdUnitSize adBannerSize)
{
    // Guards the dereference below as well as giving the empty size.
    if (!BannerNetwork())
        return Vec2(0);

    Vec2 size = SizeInDp(adBannerSize, *BannerNetwork());
    // Each axis is settled by itself: a positive side is converted from dp, and a 0 takes the
    // screen's side. Adaptive, with its width of 0, thus spans a 1080 pixel screen while its
    // height is converted.
    for (const int axis : {0, 1})
        size[axis] =
            size[axis] > 0 ? static_cast<float>(SdkScreenUtils::ConvertDpToPixel(size[axis])) : Screen::Size()[axis];
    // Caps the height at 15% of the screen: at 2400 pixels high, 400 becomes 360. MREC is exempt
    // because its rectangle would be cut by such a limit.
    if (adBannerSize != AdUnitSize::MREC)
        size.y = std::min(size.y, Screen::Size().y * 0.15f);
    return size;
}

float AdsManager::GetBannerHeightInPx(AdUnitSize adBannerSize, Data::AdUnitPosition adPosition, bool ignoreSafeArea)
{
    const Rect safe = Screen::SafeArea();
    // The y axis points up, so the top inset is what lies above safe.max.y. On a screen 2400 high
    // with a safe area from 60 to 2300, the inset is 100 at the top and 60 at the bottom.
    const float inset = Data::IsAtTop(adPosition) ? Screen::Size().y - safe.max.y : safe.min.y;
    // The inset is added even when the size is zero for want of a network, so the result can be
    // above 0 without a banner.
    return GetBannerSizeInPx(adBannerSize).y + (ignoreSafeArea ? 0 : inset);
}

} // namespace tapgrove::Pellux

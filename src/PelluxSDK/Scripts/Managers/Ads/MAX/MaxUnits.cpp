/*
 * Translates ad units into the network's terms and manages the native views of banners and MRECs.
 * NetworkUnitOf supplies the kind and id that the calls here and in the network manager use.
 * Creating a view always replaces the old one and picks either a fixed anchor or a custom point
 * measured from the safe area.
 */
#include "PelluxSDK/Scripts/Managers/Ads/MAX/MaxUnits.h"

#include "PelluxSDK/Scripts/Utilities/SdkScreenUtils.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "services/Services.h"

#include <array>

namespace tapgrove::Pellux {

AdNetworkService::Unit NetworkUnitOf(const AdUnit& unit)
{
    const Data::AdUnitConfig& config = unit.Config;
    switch (config.Type) {
    case Data::AdUnitType::OpenAd:
        return {AdKind::AppOpen, config.AdUnitId()};
    case Data::AdUnitType::Interstitial:
        return {AdKind::Interstitial, config.AdUnitId()};
    case Data::AdUnitType::Reward:
        return {AdKind::Rewarded, config.AdUnitId()};
    default:
        // Splits by size just as InitializeAdUnit does, so a report of this kind is looked up in
        // the list that holds the unit.
        return {config.Size == Data::AdUnitSize::MREC ? AdKind::MRec : AdKind::Banner, config.AdUnitId()};
    }
}

bool HoldsFreshAd(const AbstractFullScreenAd& unit)
{
    // Both must hold: an ad that the network still calls ready is refused once the unit's own
    // expiry time has come.
    return Time::RealNow() < unit.ExpiredTime && Services::AdNetwork().IsAdReady(NetworkUnitOf(unit));
}

void MaxBanner::DestroyAd()
{
    IsInitialized = false;
    Services::AdNetwork().DestroyView(NetworkUnitOf(*this));
}

void MaxBanner::SetAutoRefresh(bool on)
{
    Services::AdNetwork().SetAutoRefresh(NetworkUnitOf(*this), on);
}

void MaxBanner::CreateView()
{
    // Has to come first, since it clears IsInitialized, which is set again right after.
    DestroyAd();
    IsInitialized = true;
    // The new view has not been shown yet; a flag left true would make ShowNetworkBanner skip it.
    IsBannerViewShowed = false;
    IsNewAdViewRequired = false;

    AdNetworkService& network = Services::AdNetwork();
    const AdNetworkService::Unit unit = NetworkUnitOf(*this);
    // An offset matters only for MRECs. They use the custom point unless the offset is zero or a
    // small screen with auto-optimising sends them back to an anchor.
    const bool hasOffset = CurrentAdViewOptions.X != 0 || CurrentAdViewOptions.Y != 0;
    if (!IsMRec())
        network.CreateView(unit, GetBannerPosition());
    else if (!hasOffset || (Config.IsAutoOptimizePos && SdkScreenUtils::IsSmallScreen()))
        network.CreateView(unit, GetAdViewPosition());
    else
        network.CreateView(unit, CustomPlace());
    if (Config.Size == Data::AdUnitSize::Adaptive)
        network.SetViewParameter(unit, "adaptive_banner", "True");
}

Vec2 MaxBanner::CustomPlace() const
{
    const float reported = Services::AdNetwork().ScreenDensity();
    const float density = reported > 0 ? reported : SdkScreenUtils::ScreenDpi() / Screen::BaseDpi;
    const Rect safe = Screen::SafeArea();
    // Moves the origin to the safe area's top left corner, then turns pixels into dp. With a left
    // inset of 20, a top inset of 100 and density 2, the point (420, 700) becomes (200, 300).
    return (GetMRecCustomPosition() - Vec2(safe.min.x, Screen::Size().y - safe.max.y)) / density;
}

AdAnchor MaxBanner::GetBannerPosition() const
{
    // Banners keep only the positions that precede Center in the enum; the rest fall to the
    // bottom.
    return CurrentAdViewOptions.Position < Data::AdUnitPosition::Center ? GetAdViewPosition() : AdAnchor::Bottom;
}

AdAnchor MaxBanner::GetAdViewPosition() const
{
    using enum AdAnchor;
    // Indexed by the enum's value, so the order must follow AdUnitPosition. A value past the tenth
    // entry makes at() throw std::out_of_range.
    constexpr std::array ByPosition{Top,         Bottom, TopLeft, TopRight, BottomLeft,
                                    BottomRight, Middle, Left,    Right,    Bottom};
    return ByPosition.at(static_cast<std::size_t>(CurrentAdViewOptions.Position));
}

} // namespace tapgrove::Pellux

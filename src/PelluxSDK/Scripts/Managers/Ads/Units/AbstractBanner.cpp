#include "PelluxSDK/Scripts/Managers/Ads/Units/AbstractBanner.h"

#include "PelluxSDK/Scripts/Utilities/SdkScreenUtils.h"
#include "engine/platform/Screen.h"

#include <algorithm>
#include <array>

namespace tapgrove::Pellux {

namespace {

/// By `AdUnitPosition`: how much of the free room lies to the left of a view and above it.
constexpr std::array<Vec2, 10> RoomBefore{
    {{0.5f, 0}, {0.5f, 1}, {0, 0}, {1, 0}, {0, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0.5f}, {1, 0.5f}, {0, 0}}};

Vec2 ToPixels(Vec2 dp)
{
    return {SdkScreenUtils::ConvertDpToPixel(dp.x), SdkScreenUtils::ConvertDpToPixel(dp.y)};
}

} // namespace

void AbstractBanner::UpdateAdView(const Data::AdViewOptions& options)
{
    IsNewAdViewRequired = !options.Equals(CurrentAdViewOptions);
    CurrentAdViewOptions = options;
}

Vec2 AbstractBanner::GetMRecCustomPosition() const
{
    const Vec2 size = ToPixels(Data::AdSizeConst::MediumRectangle);
    const Vec2 screen = Screen::Size();
    const Vec2 point = (screen - size) * RoomBefore.at(static_cast<std::size_t>(CurrentAdViewOptions.Position)) +
                       ToPixels({CurrentAdViewOptions.X, CurrentAdViewOptions.Y});
    if (!Config.IsSupportNotch)
        return point;

    // Where it does not fit, the right and bottom limits win.
    const Rect safe = Screen::SafeArea();
    return {std::min(std::max(point.x, safe.min.x), safe.max.x - size.x),
            std::min(std::max(point.y, screen.y - safe.max.y), screen.y - safe.min.y - size.y)};
}

} // namespace tapgrove::Pellux

#pragma once

#include "PelluxSDK/Scripts/Data/AdEnums.h"
#include "engine/core/Callback.h"
#include "engine/core/Math.h"

#include <string>

// The values that the ad code hands about.

namespace tapgrove::Pellux::Data {

/// The ad code's times are seconds of `Time::RealNow()`, and this one stands for none.
inline constexpr double NoTime = -99999;

/// The payload of every ad event. For a request that reached no unit, only the placement and the type are filled.
struct AdData {
    std::string Placement;
    std::string AdUnitId;
    AdUnitType AdType = AdUnitType::OpenAd;
    /// The network that served the last ad.
    std::string AdSourceName;
};

/// One revenue report.
struct AdPaid {
    std::string Precision;
    double Revenue = 0;
    std::string CurrencyCode;
    AdNetwork AdPlatform = AdNetwork::None;
    std::string CountryCode;
};

/// Where a banner or MREC view goes.
struct AdViewOptions {
    bool Equals(const AdViewOptions& other) const { return *this == other; }
    bool operator==(const AdViewOptions&) const = default;

    AdUnitPosition Position = AdUnitPosition::Top;
    /// In dp, y downwards: the offset from the preset position, or the place itself for `Custom`.
    float X = 0;
    float Y = 0;
    bool IsCollapsible = false;
};

/// The standard sizes, in dp.
namespace AdSizeConst {

inline constexpr Vec2 Banner{320, 50};
inline constexpr Vec2 MediumRectangle{300, 250};
inline constexpr Vec2 IABBanner{468, 60};
inline constexpr Vec2 Leaderboard{728, 90};

} // namespace AdSizeConst

/// What goes with a view (its inset, its cover, its band) is at the bottom edge for every other position.
constexpr bool IsAtTop(AdUnitPosition position)
{
    using enum AdUnitPosition;
    return position == Top || position == TopLeft || position == TopRight;
}

using ShowDone = Callback<void(AdShowStatus)>;
/// Also says whether the reward was earned.
using RewardDone = Callback<void(AdShowStatus, bool)>;

} // namespace tapgrove::Pellux::Data

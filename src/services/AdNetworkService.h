#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <functional>
#include <string>

namespace tapgrove {

/// The first three fill the screen; the last two are views that lie over the app.
enum class AdKind { AppOpen, Interstitial, Rewarded, Banner, MRec };

/// The preset places of a view within the safe area, row by row.
enum class AdAnchor { TopLeft, Top, TopRight, Left, Middle, Right, BottomLeft, Bottom, BottomRight };

/// An outside service that finds ads, shows them and pays for them. Call it on the main thread; its reports come on a
/// thread of its own, one at a time and never inside a call.
class AdNetworkService {
public:
    /// A unit, as the network knows it.
    struct Unit {
        bool operator==(const Unit&) const = default;

        AdKind kind = AdKind::AppOpen;
        std::string id;
    };

    struct Ad {
        std::string unitId;
        std::string format;
        /// The network that served it.
        std::string source;
        std::int64_t latencyMilliseconds = 0;
        /// In US dollars.
        double revenue = 0;
        std::string revenuePrecision;
        std::string placement;
        std::string networkPlacement;
    };

    struct Report {
        enum class What {
            Loaded,
            LoadFailed,
            Displayed,
            DisplayFailed,
            Clicked,
            Paid,
            RewardEarned,
            Hidden,
            /// Of a view, these two take the place of `Displayed` and `Hidden`.
            Expanded,
            Collapsed,
        };

        What what = What::Loaded;
        /// Of a failure, only the unit id and the latency are filled.
        Ad ad;
        std::string error;
    };

    using Listener = std::function<void(const Report&)>;

    virtual ~AdNetworkService() = default;

    /// `done` gets the user's country code, on the network's thread, if ever.
    virtual void Initialize(std::function<void(std::string)> done) = 0;
    /// Replaces the listener of a kind. Once it returns, the old one is not running and is never called again.
    virtual void SetListener(AdKind kind, Listener listener) = 0;

    virtual void LoadAd(const Unit& unit) = 0;
    virtual bool IsAdReady(const Unit& unit) const = 0;
    virtual void ShowAd(const Unit& unit) = 0;

    /// A new view is hidden, starts to load at once and refreshes by itself.
    virtual void CreateView(const Unit& unit, AdAnchor anchor) = 0;
    /// `topLeft` is in dp from the top left of the safe area.
    virtual void CreateView(const Unit& unit, Vec2 topLeft) = 0;
    // These do nothing for a unit that has no view.
    virtual void DestroyView(const Unit& unit) = 0;
    virtual void ShowView(const Unit& unit) = 0;
    virtual void HideView(const Unit& unit) = 0;
    virtual void SetViewParameter(const Unit& unit, const std::string& name, const std::string& value) = 0;
    virtual void SetAutoRefresh(const Unit& unit, bool on) = 0;

    /// Both are in dp; a width of 0 or less means the screen's.
    virtual float AdaptiveBannerHeight(float width) const = 0;
    /// Pixels to a dp; 0 or less when it is not known.
    virtual float ScreenDensity() const = 0;
    virtual void OpenDebugger() = 0;
};

} // namespace tapgrove

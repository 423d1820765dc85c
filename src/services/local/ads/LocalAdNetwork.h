#pragma once

#include "engine/core/Random.h"
#include "engine/platform/SystemOverlay.h"
#include "services/local/ads/LocalAdRules.h"
#include "services/local/ads/TestAd.h"

#include <memory>
#include <mutex>

namespace tapgrove {

/// An ad network that needs no server: it draws test ads over the app, and loads, fails and pays as `ad-network.json`
/// says. That file is read anew for each request. Only the reports leave the main thread; the network must outlive the
/// app's workers.
class LocalAdNetwork final : public AdNetworkService, public SystemOverlay {
public:
    explicit LocalAdNetwork(const std::string& dataFolder);

    void Initialize(std::function<void(std::string)> done) override;
    void SetListener(AdKind kind, Listener listener) override;

    void LoadAd(const Unit& unit) override;
    bool IsAdReady(const Unit& unit) const override;
    void ShowAd(const Unit& unit) override;

    void CreateView(const Unit& unit, AdAnchor anchor) override;
    void CreateView(const Unit& unit, Vec2 topLeft) override;
    void DestroyView(const Unit& unit) override;
    void ShowView(const Unit& unit) override;
    void HideView(const Unit& unit) override;
    void SetViewParameter(const Unit& unit, const std::string& name, const std::string& value) override;
    void SetAutoRefresh(const Unit& unit, bool on) override;

    float AdaptiveBannerHeight(float width) const override;
    float ScreenDensity() const override;
    /// Logs the ads and views that it holds.
    void OpenDebugger() override;

    void Update() override;
    void Draw(Painter& painter) override;
    bool IsFullScreen() const override { return showing.has_value(); }
    bool Covers(Vec2 point) const override { return ViewAt(point) != nullptr; }
    void OnPress(Vec2 point) override;
    void OnHover(std::optional<Vec2> point) override { mouse = point; }
    void OnEscape() override { CloseAd(); }
    std::vector<TapArea> TapAreas() const override;

private:
    using What = Report::What;

    /// An ad that a load has found. It is there between the two times.
    struct Fill {
        Unit unit;
        Ad ad;
        double from = 0;
        double until = 0;
    };

    struct FullScreenShow {
        Fill fill;
        TestAd look;
        /// Empty when there is no reward left to earn.
        std::optional<double> rewardTime;
    };

    struct View {
        Unit unit;
        TestAd look;
        AdAnchor anchor = AdAnchor::TopLeft;
        /// In dp, y downwards.
        Vec2 offset{0};
        bool adaptive = false;
        bool refreshes = true;
        bool shown = false;
        bool onScreen = false;
        /// The ad that it has, and the one that is on its way.
        std::optional<Ad> ad;
        std::optional<Fill> next;
        /// When `ad` gives way; empty until it has been seen.
        std::optional<double> refreshTime;
    };

    const LocalAdRules& Rules();
    /// Reports the outcome after the latency, unless `asker` is gone by then.
    std::optional<Fill> Request(const Unit& unit, const std::shared_ptr<const void>& asker);
    void Send(AdKind kind, Report report);
    void Deliver(AdKind kind, const Report& report);
    void CloseAd();

    View& AddView(const Unit& unit);
    View* FindView(const Unit& unit) const;
    const View* ViewAt(Vec2 point) const;
    Rect RectOf(const View& view) const;
    void UpdateView(const std::shared_ptr<View>& view);
    void SetOnScreen(View& view, bool onScreen);

    const std::string file;
    std::string rulesText;
    LocalAdRules rules;
    RandomStream random;

    std::vector<Fill> fills;
    std::optional<TestAd::Art> artOfFills;
    std::optional<FullScreenShow> showing;
    std::optional<Vec2> mouse;
    /// Back to front.
    std::vector<std::shared_ptr<View>> views;

    /// Held while a listener runs.
    std::mutex listenersMutex;
    std::array<Listener, 5> listeners;
};

} // namespace tapgrove

/*
 * Keeps the banner and MRec views of the local ad network, from the request for an ad to its
 * refresh. Creating a view requests its first ad; UpdateView takes that ad over when its time
 * comes, marks a shown view as on screen and reports the ad as paid. Showing takes effect at the
 * next UpdateView, hiding at once. RectOf works the place out from the current screen at each
 * call, so a view stores just its anchor, offset and adaptive flag.
 */
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "services/local/ads/LocalAdNetwork.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tapgrove {
namespace {

// In dp.
constexpr Vec2 BannerSize{320, 50};
constexpr Vec2 MRecSize{300, 250};
constexpr float TallestBanner = 90;

} // namespace

float LocalAdNetwork::ScreenDensity() const
{
    return Screen::Dpi() > 0 ? Screen::Dpi() / Screen::BaseDpi : 0;
}

float LocalAdNetwork::AdaptiveBannerHeight(float width) const
{
    // Works in dp. On a screen of 1920 by 1080 dp a width of 0 means 1920, which gives 300 in
    // proportion and 162 as 15% of the height; the clamp brings that down to 90.
    const Vec2 screen = Screen::Size() * Screen::BaseDpi / Screen::LayoutDpi();
    const float inProportion = (width > 0 ? width : screen.x) * BannerSize.y / BannerSize.x;
    return std::floor(std::clamp(std::min(inProportion, screen.y * 0.15f), BannerSize.y, TallestBanner));
}

LocalAdNetwork::View& LocalAdNetwork::AddView(const Unit& unit)
{
    // FindView relies on a unit having at most one view, so an older one goes first.
    DestroyView(unit);
    const std::shared_ptr<View>& view = views.emplace_back(std::make_shared<View>(View{unit, TestAd(unit.kind)}));
    view->next = Request(unit, view);
    return *view;
}

void LocalAdNetwork::CreateView(const Unit& unit, AdAnchor anchor)
{
    AddView(unit).anchor = anchor;
}

void LocalAdNetwork::CreateView(const Unit& unit, Vec2 topLeft)
{
    AddView(unit).offset = topLeft;
}

void LocalAdNetwork::DestroyView(const Unit& unit)
{
    // Hiding first sends Collapsed while the view still has its ad.
    HideView(unit);
    std::erase_if(views, [&](const std::shared_ptr<View>& view) { return view->unit == unit; });
}

void LocalAdNetwork::ShowView(const Unit& unit)
{
    if (View* view = FindView(unit))
        view->shown = true;
}

void LocalAdNetwork::HideView(const Unit& unit)
{
    if (View* view = FindView(unit)) {
        view->shown = false;
        SetOnScreen(*view, false);
    }
}

void LocalAdNetwork::SetViewParameter(const Unit& unit, const std::string& name, const std::string& value)
{
    // Any text but the exact "True" turns it off, "true" included.
    if (View* view = FindView(unit); view && name == "adaptive_banner")
        view->adaptive = value == "True";
}

void LocalAdNetwork::SetAutoRefresh(const Unit& unit, bool on)
{
    if (View* view = FindView(unit))
        view->refreshes = on;
}

LocalAdNetwork::View* LocalAdNetwork::FindView(const Unit& unit) const
{
    const auto found = std::find_if(views.begin(), views.end(), [&](const auto& view) { return view->unit == unit; });
    return found == views.end() ? nullptr : found->get();
}

const LocalAdNetwork::View* LocalAdNetwork::ViewAt(Vec2 point) const
{
    // Searches backwards, so the view added last wins where two overlap.
    const auto found = std::find_if(views.rbegin(), views.rend(),
                                    [&](const auto& view) { return view->onScreen && RectOf(*view).Contains(point); });
    return found == views.rend() ? nullptr : found->get();
}

Rect LocalAdNetwork::RectOf(const View& view) const
{
    const Rect safe = Screen::SafeArea();
    const float dpi = Screen::LayoutDpi();
    // Whole pixels, as the SDK measures a view.
    const auto toPixels = [dpi](float dp) { return static_cast<float>(Screen::DpToPixels(dp, dpi)); };
    const Vec2 sizeInDp = view.unit.kind == AdKind::MRec ? MRecSize : BannerSize;
    Vec2 size{toPixels(sizeInDp.x), toPixels(sizeInDp.y)};
    if (view.adaptive)
        size = {safe.Size().x, toPixels(AdaptiveBannerHeight(0))};

    // Anchors count row by row from the top left: 7 gives column 1 and row 0 from the bottom, so
    // half of the free width and none of the free height.
    const int column = static_cast<int>(view.anchor) % 3;
    const int rowFromBottom = 2 - static_cast<int>(view.anchor) / 3;
    // Offsets count downwards, whereas y grows upwards here.
    const Vec2 min = safe.min + (safe.Size() - size) * Vec2(column, rowFromBottom) * 0.5f +
                     Vec2(view.offset.x, -view.offset.y) * dpi / Screen::BaseDpi;
    return {min, min + size};
}

void LocalAdNetwork::UpdateView(const std::shared_ptr<View>& view)
{
    const double now = Time::RealNow();
    if (view->next && view->next->from <= now) {
        view->ad = view->next->ad;
        view->next.reset();
        // An empty refreshTime marks an ad that is not yet paid for, so the branch below reports
        // each new ad once.
        view->refreshTime.reset();
    }
    if (!view->shown || !view->ad)
        return;

    SetOnScreen(*view, true);
    view->look.Update();
    if (!view->refreshTime)
        Send(view->unit.kind, {What::Paid, *view->ad});
    else if (view->refreshes && !view->next && *view->refreshTime <= now)
        view->next = Request(view->unit, view);
    else
        return;
    // With 30 seconds and ads that arrive 0.3 after their request, the paid reports come at 0,
    // 30.3 and 60.6. This also spaces out requests that bring no ad.
    view->refreshTime = now + rules.Of(view->unit.kind).refreshSeconds;
}

void LocalAdNetwork::SetOnScreen(View& view, bool onScreen)
{
    // Events go out at a change only, so UpdateView may call this each frame.
    if (std::exchange(view.onScreen, onScreen) != onScreen && view.ad)
        Send(view.unit.kind, {onScreen ? What::Expanded : What::Collapsed, *view.ad});
}

} // namespace tapgrove

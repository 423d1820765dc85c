/*
 * Plays an ad network on this machine. A load draws a fill by the rules and keeps it in `fills`;
 * showing moves it to `showing`, where `Update` counts down to the reward and a press or escape
 * closes it. While `showing` is set, the full-screen ad takes drawing, presses and updates away
 * from the views. State changes on the main thread, and reports reach the listeners through
 * workers.
 */
#include "services/local/ads/LocalAdNetwork.h"

#include "engine/content/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "engine/core/Time.h"
#include "engine/platform/Files.h"
#include "engine/platform/Workers.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tapgrove {

LocalAdNetwork::LocalAdNetwork(const std::string& dataFolder) : file(Files::Join(dataFolder, "ad-network.json")) {}

// Reads the file at each call but parses it only when its text has changed. The result refers to
// the member `rules`, so a later call can change what it shows.
const LocalAdRules& LocalAdNetwork::Rules()
{
    try {
        std::string text = Files::Exists(file) ? Files::Read(file) : "{}";
        if (text != rulesText) {
            // The text is stored before parsing, so a faulty file is parsed and reported once, not
            // at each request, until it changes.
            rulesText = std::move(text);
            rules = LocalAdRules::Parse(rulesText, file);
        }
    } catch (const std::runtime_error& error) {
        Log::Warning("The ad network keeps its rules as they were. {}", error.what());
    }
    return rules;
}

void LocalAdNetwork::Initialize(std::function<void(std::string)> done)
{
    SetCurrent(this);
    random = RandomStream(Random::Effects().Bits());
    // If the rules say that the network does not start, `done` is never called. The country code
    // is copied, so the worker does not touch `rules`.
    if (Rules().starts)
        Workers::Run([done = std::move(done), countryCode = rules.countryCode] { done(countryCode); });
}

void LocalAdNetwork::SetListener(AdKind kind, Listener listener)
{
    // Waits for a running listener to finish, so the old one is no longer in use after the change.
    // A listener must not call this itself: it already holds the mutex.
    const std::lock_guard lock(listenersMutex);
    listeners.at(static_cast<std::size_t>(kind)) = std::move(listener);
}

void LocalAdNetwork::Send(AdKind kind, Report report)
{
    Workers::Run([this, kind, report = std::move(report)] { Deliver(kind, report); });
}

// Runs on a worker. The lock lets one listener run at a time, across all kinds, and a report for a
// kind without a listener is dropped.
void LocalAdNetwork::Deliver(AdKind kind, const Report& report)
{
    const std::lock_guard lock(listenersMutex);
    if (const Listener& listener = listeners.at(static_cast<std::size_t>(kind)))
        listener(report);
}

// Decides the outcome at once but lets it take effect after the latency. The caller gets the fill
// straight away, and its `from` time keeps it from counting as ready too early.
std::optional<LocalAdNetwork::Fill> LocalAdNetwork::Request(const Unit& unit, const std::shared_ptr<const void>& asker)
{
    const LocalAdRules::Kind& terms = Rules().Of(unit.kind);
    if (terms.failure == LocalAdRules::Failure::LoadSilent)
        return std::nullopt;

    // Seconds become milliseconds: 1.5 gives 1500.
    const Ad asked{.unitId = unit.id, .latencyMilliseconds = RoundToInt(terms.latency * 1000)};
    Report report{What::LoadFailed, asked, "No fill"};
    std::optional<Fill> fill;
    // A rate of 0 needs its own test, since a draw of exactly 0 would pass the comparison. At a
    // rate of 0.5, a draw of 0.3 fills and 0.7 does not.
    if (terms.fillRate > 0 && random.Value() <= terms.fillRate) {
        const double arrival = Time::RealNow() + terms.latency;
        // Requested at 100 with a latency of 2 and a hold of 60, the ad is there from 102 until
        // just before 162.
        fill = {unit, asked, arrival, arrival + terms.holdSeconds};
        fill->ad.format = EnumName(unit.kind);
        fill->ad.source = terms.source;
        fill->ad.revenue = terms.revenue;
        fill->ad.revenuePrecision = "exact";
        fill->ad.networkPlacement = "test";
        report = {What::Loaded, fill->ad};
    }
    Workers::RunAfter(terms.latency,
                      [this, kind = unit.kind, report, hasAsker = asker != nullptr, watched = std::weak_ptr(asker)] {
                          // An empty `asker` also gives an expired weak pointer, so `hasAsker`
                          // tells a request without an asker from one whose asker is gone.
                          if (!hasAsker || !watched.expired())
                              Deliver(kind, report);
                      });
    return fill;
}

void LocalAdNetwork::LoadAd(const Unit& unit)
{
    // Drops the unit's earlier fill even if the new request finds none, which keeps at most one
    // fill per unit.
    std::erase_if(fills, [&](const Fill& fill) { return fill.unit == unit; });
    if (std::optional<Fill> fill = Request(unit, nullptr)) {
        fills.push_back(std::move(*fill));
        artOfFills = TestAd::Art();
    }
}

bool LocalAdNetwork::IsAdReady(const Unit& unit) const
{
    const double now = Time::RealNow();
    return std::any_of(fills.begin(), fills.end(),
                       [&](const Fill& fill) { return fill.unit == unit && fill.from <= now && now < fill.until; });
}

void LocalAdNetwork::ShowAd(const Unit& unit)
{
    const auto fail = [&](const char* why) { Send(unit.kind, {What::DisplayFailed, {.unitId = unit.id}, why}); };
    if (!IsAdReady(unit))
        return fail("No ad is ready");
    if (showing)
        return fail("Another ad is on screen");

    const auto held = std::find_if(fills.begin(), fills.end(), [&](const Fill& fill) { return fill.unit == unit; });
    const Fill fill = *held;
    // The fill is used up before the rules are asked, so a show that fails or stays silent costs
    // the ad as well.
    fills.erase(held);
    const LocalAdRules::Kind& terms = Rules().Of(unit.kind);
    if (terms.failure == LocalAdRules::Failure::ShowFails)
        return fail("The ad could not be shown");
    if (terms.failure == LocalAdRules::Failure::ShowSilent)
        return;

    showing.emplace(FullScreenShow{fill, TestAd(unit.kind)});
    Send(unit.kind, {What::Displayed, fill.ad});
    Send(unit.kind, {What::Paid, fill.ad});
    if (unit.kind == AdKind::Rewarded) {
        showing->rewardTime = Time::RealNow() + terms.rewardSeconds;
        // Sets the countdown on the ad before it is first drawn, and reports the reward at once if
        // the wait is zero.
        Update();
    }
}

void LocalAdNetwork::CloseAd()
{
    // The report needs the fill, so it is made before the reset. Closing early also discards
    // `rewardTime`, and with it the reward.
    if (showing)
        Send(showing->fill.unit.kind, {What::Hidden, showing->fill.ad});
    showing.reset();
}

void LocalAdNetwork::Update()
{
    if (!showing) {
        for (const std::shared_ptr<View>& view : views)
            UpdateView(view);
        return;
    }
    if (!showing->rewardTime)
        return;
    // Clamped so that the test for 0 below holds however late the update comes.
    const double left = std::max(*showing->rewardTime - Time::RealNow(), 0.0);
    // Rounded up: 4.2 seconds left shows 5, and 0 appears only when the reward is due.
    showing->look.SetSecondsToReward(FloorToInt(std::ceil(left)));
    if (left == 0) {
        // Cleared so that later updates do not report the reward again.
        showing->rewardTime.reset();
        Send(AdKind::Rewarded, {What::RewardEarned, showing->fill.ad});
    }
}

void LocalAdNetwork::Draw(Painter& painter)
{
    if (showing)
        return showing->look.DrawFullScreen(painter, mouse && TestAd::CloseButtonRect().Contains(*mouse));
    // Views are kept back to front, so later ones are drawn over earlier ones.
    for (const std::shared_ptr<View>& view : views) {
        if (view->onScreen)
            view->look.DrawView(painter, RectOf(*view));
    }
}

void LocalAdNetwork::OnPress(Vec2 point)
{
    if (!showing) {
        // A press on a view that has no ad yet reports nothing.
        if (const View* view = ViewAt(point); view && view->ad)
            Send(view->unit.kind, {What::Clicked, *view->ad});
    } else if (TestAd::CloseButtonRect().Contains(point)) {
        // The close button is tested before the board, so a point in both closes the ad and does
        // not count as a click.
        CloseAd();
    } else if (TestAd::BoardRect().Contains(point)) {
        Send(showing->fill.unit.kind, {What::Clicked, showing->fill.ad});
    }
}

std::vector<SystemOverlay::TapArea> LocalAdNetwork::TapAreas() const
{
    // These are the rectangles that `OnPress` tests; the views are left out because they take no
    // presses now.
    if (showing)
        return {{"Ad/Board", TestAd::BoardRect(), showing->look.Words()}, {"Ad/Close", TestAd::CloseButtonRect()}};
    std::vector<TapArea> areas;
    for (const std::shared_ptr<View>& view : views) {
        if (view->onScreen)
            areas.push_back({fmt::format("Ad/{}", EnumName(view->unit.kind)), RectOf(*view), view->look.Words()});
    }
    return areas;
}

void LocalAdNetwork::OpenDebugger()
{
    Log::Info("The local ad network takes its rules from {}.", file);
    // "Not ready" covers both an ad still on its way and one whose hold has run out.
    for (const Fill& fill : fills)
        Log::Info("{} '{}': {}", EnumName(fill.unit.kind), fill.unit.id, IsAdReady(fill.unit) ? "ready" : "not ready");
    for (const std::shared_ptr<View>& view : views)
        Log::Info("{} '{}': {}", EnumName(view->unit.kind), view->unit.id, view->onScreen ? "on screen" : "hidden");
}

} // namespace tapgrove

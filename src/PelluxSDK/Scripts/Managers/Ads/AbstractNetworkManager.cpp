/*
 * Turns a network's reports on start-up and on displayed ads into main-thread events. A report is
 * logged at once on the calling thread and then goes through Post, which leaves the event to the
 * main thread. A closed full-screen ad goes on to a routine that answers its show request, while a
 * closed banner just raises its event. The log helpers build on one another, from TraceReport
 * through Trace to Write.
 */
#include "PelluxSDK/Scripts/Managers/Ads/AbstractNetworkManager.h"

#include "PelluxSDK/Scripts/Managers/Ads/AdFormat.h"
#include "PelluxSDK/Scripts/Managers/Ads/AdSupport.h"
#include "PelluxSDK/Scripts/Managers/MainThreadExecutor.h"
#include "engine/core/Format.h"

namespace tapgrove::Pellux {

AbstractNetworkManager::AbstractNetworkManager() : relay(MainThreadExecutor::Relay(this, &AbstractNetworkManager::Run))
{}

void AbstractNetworkManager::OnCreate()
{
    isDebugLogEnabled = AdLog::IsDebugLogEnabled();
    if (IsActive())
        InitializeAdUnit();
}

void AbstractNetworkManager::Initialize(Action onInitialized)
{
    if (IsActive())
        Trace(" Initializing");
    // Added before the check, so that after an earlier success the new callback is among those
    // posted.
    OnInitialized.Add(std::move(onInitialized));
    if (isInitialized == true) {
        Write(SdkLogLevel::Warning, " Was previously initialized");
        OnInitializeCompleted();
    }
}

void AbstractNetworkManager::OnInitializeCompleted(bool isSuccess)
{
    if (IsActive())
        Trace(isSuccess ? " Initialization successed" : " Initialization failed");
    // A failure has the waiting callbacks run too, but loads and shows stay refused because they
    // test for true.
    isInitialized = isSuccess;
    OnInitializeCompleted();
}

void AbstractNetworkManager::OnInitializeCompleted()
{
    if (OnInitialized.HasListeners())
        Post([this] { SdkInitializable::OnInitializeCompleted(); });
}

void AbstractNetworkManager::OnAdOpened(AdUnit& unit)
{
    TraceReport(unit, fmt::format("{} opened", AdFormat::Of(unit.Config.Type).content));
    Post([&unit] { AdsManagerCallbacks::Of(unit.Config.Type).OnDisplayedEvent.Raise(unit.AdData()); });
}

void AbstractNetworkManager::OnAdClicked(AdUnit& unit)
{
    TraceReport(unit, "was clicked");
    Post([&unit] { AdsManagerCallbacks::Of(unit.Config.Type).OnClickedEvent.Raise(unit.AdData()); });
}

void AbstractNetworkManager::OnAdPaid(AdUnit& unit, const Data::AdPaid& paid)
{
    TraceReport(unit, Format("paid {0} {1}", paid.Revenue, paid.CurrencyCode));
    // `paid` is copied because the caller's object may be gone when this runs; the unit belongs to
    // the adapter and can be captured by reference.
    Post([&unit, paid] { AdsManagerCallbacks::Of(unit.Config.Type).OnPaidEvent.Raise(unit.AdData(), paid); });
}

void AbstractNetworkManager::OnAdImpressionRecorded(const AdUnit& unit) const
{
    TraceReport(unit, "recorded an impression");
}

void AbstractNetworkManager::OnAdClosed(AdUnit& unit)
{
    TraceReport(unit, fmt::format("{} closed", AdFormat::Of(unit.Config.Type).content));
    Post([this, &unit] {
        if (auto* fullScreen = dynamic_cast<AbstractFullScreenAd*>(&unit))
            StartRoutine(CoFinishClosedShow(fullScreen));
        else
            AdsManagerCallbacks::Banner().OnClosedEvent.Raise(unit.AdData());
    });
}

void AbstractNetworkManager::Write(SdkLogLevel level, std::string_view text) const
{
    // The text brings its own leading space: for a network "Foo", " Initializing" gives
    // "FooManager: Initializing".
    SdkLogger::Write(level, fmt::format("{}Manager:{}", NetworkName(), text));
}

void AbstractNetworkManager::Trace(std::string_view text, SdkLogLevel level) const
{
    if (isDebugLogEnabled)
        Write(level, text);
}

void AbstractNetworkManager::TraceReport(const AdUnit& unit, std::string_view text, SdkLogLevel level) const
{
    Trace(fmt::format(" {} '{}' {}", AdFormat::Of(unit.Config.Type).name, unit.Config.Name, text), level);
}

void AbstractNetworkManager::TraceAnswer(std::string_view operation, Name adName, Data::AdShowStatus status) const
{
    Trace(Format("{0}: Ad '{1}' show execution completed. Status: {2}", operation, adName, status));
}

bool AbstractNetworkManager::IsFound(const AdUnit* unit, std::string_view operation, Name name) const
{
    // After a look-up by name, an empty name in this line means that the format has no units at
    // all.
    if (!unit)
        Trace(fmt::format("{}: No ad unit found with the name '{}'", operation, name), SdkLogLevel::Error);
    return unit != nullptr;
}

} // namespace tapgrove::Pellux

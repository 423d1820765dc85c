/*
 * Sends events, ad revenue and user properties to the analytics service once its dependency check
 * has passed. The check's answer comes back through `MainThreadExecutor` to
 * `OnDependenciesChecked`, which sets `app`, and `Complete` then tells the callers and replays the
 * queue. `app` is the switch for the rest: while it is null, events and revenue are queued and
 * user properties are refused.
 */
#include "PelluxSDK/Scripts/Managers/Analytics/FirebaseManager.h"

#include "PelluxSDK/Scripts/Managers/MainThreadExecutor.h"
#include "PelluxSDK/Scripts/SdkKeys.h"
#include "engine/core/Strings.h"
#include "services/Services.h"

namespace tapgrove::Pellux {

namespace {

AnalyticsService::Value ToServiceValue(const FormatArg& value, bool keepNumber)
{
    if (!keepNumber || !value.IsNumber())
        return std::string(FirebaseManager::TrimParamValue(value.Text()));
    return std::visit([](const auto& number) { return AnalyticsService::Value(number); }, value.value);
}

} // namespace

void FirebaseManager::Initialize(Action onInitialized)
{
    OnInitialized.Add(std::move(onInitialized));
    // After a failed check the outcome is false and not true, so another call runs the check
    // again. After a success it only answers the callbacks.
    if (isInitialized == true) {
        LogWarning("FirebaseManager: Firebase was previously initialized");
        MainThreadExecutor::Execute({this, &FirebaseManager::Complete});
        return;
    }
    LogDebug("FirebaseManager: Initializing");
    Services::Analytics().CheckDependencies(MainThreadExecutor::Relay(this, &FirebaseManager::OnDependenciesChecked));
}

void FirebaseManager::OnDependenciesChecked(AnalyticsService::DependencyStatus status)
{
    // The outcome and `app` change together and before `Complete`, whose replay sends events only
    // if `app` is set.
    isInitialized = status == AnalyticsService::DependencyStatus::Available;
    app = *isInitialized ? &Services::Analytics() : nullptr;
    if (app)
        app->ReportUncaughtExceptionsAsFatal(true);
    else
        SdkLogger::LogError(fmt::format("FirebaseManager: Could not resolve all dependencies: {}", EnumName(status)));
    Complete();
}

void FirebaseManager::Complete()
{
    TraceOutcome("FirebaseManager: Initialization");
    OnInitializeCompleted();
    // The queue is emptied before the loop. After a failed check `LogEvent` queues each event
    // again, and those go into the fresh queue, so the loop still ends.
    for (const QueuedEvent& event : TakeQueuedEvents())
        LogEvent(event.EventName, event.Params);
}

void FirebaseManager::LogEvent(std::string_view eventName, const EventParams& paramValues, bool isParamHasNumber)
{
    if (!app) {
        Trace("FirebaseManager:LogEvent: Event is queued: ", eventName, paramValues);
        // A queued event holds just its name and parameters. `isParamHasNumber` is lost here, and
        // the replay falls back on its default of false.
        QueueEvent(eventName, paramValues);
        return;
    }
    Trace("FirebaseManager:LogEvent: ", eventName, paramValues);
    AnalyticsService::Parameters parameters;
    for (const EventParam& param : paramValues) {
        // A parameter without a value is left out of the event.
        if (param.value)
            parameters.emplace_back(param.name, ToServiceValue(*param.value, isParamHasNumber));
    }
    app->LogEvent(eventName, parameters);
}

void FirebaseManager::LogEvent(std::string_view eventName, std::string_view paramName, const ParamValue& paramValue,
                               bool isParamHasNumber)
{
    LogEvent(eventName, EventParams{{paramName, paramValue}}, isParamHasNumber);
}

void FirebaseManager::LogAdRevenue(double revenue, std::string_view currency, Data::AdNetwork adPlatform,
                                   std::string_view adSource, std::string_view adUnit, std::string_view adFormat)
{
    using namespace SdkKeys::Event;
    // `ParamValue` is written in full because the bare name is also the type of a parameter's
    // value.
    const EventParams params{{ParamAdPlatform, adPlatform}, {ParamAdSource, adSource},
                             {ParamAdUnitName, adUnit},     {ParamAdFormat, adFormat},
                             {ParamCurrency, currency},     {SdkKeys::Event::ParamValue, revenue}};
    LogEvent(AdImpression, params, /*isParamHasNumber=*/true);
}

void FirebaseManager::SetUserProperty(std::string_view name, std::string_view value)
{
    const std::string line = fmt::format("FirebaseManager:SetProperty: {{{}:{}}}", name, value);
    LogDebug(line);
    if (app)
        app->SetUserProperty(name, value);
    else
        SdkLogger::LogError(line + " Firebase is not initialized");
}

std::string_view FirebaseManager::TrimParamValue(std::string_view value)
{
    // A text of exactly 65 characters passes unchanged, outer blanks included. One of 66 without
    // outer blanks is cut to its first 64. The result is a view, so the caller must copy it while
    // the text still exists.
    const bool fits = FirstCharacters(value, LimitLengthParamValue).size() == value.size();
    return fits ? value : FirstCharacters(Trim(value), LimitLengthParamValue - 1);
}

} // namespace tapgrove::Pellux

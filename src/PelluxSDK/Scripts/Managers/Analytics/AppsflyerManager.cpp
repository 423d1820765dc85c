/*
 * Passes events and ad revenue to the attribution service, which it brings up in two steps.
 * `Initialize` configures the service and reports back within the call, while `CoStartSDK` waits
 * for consent or its time limit before `StartSDK` lets anything be sent. Until then `LogEvent`
 * fills the inherited queue, which `StartSDK` replays through `LogEvent` again; ad revenue is
 * refused instead. The service's own callbacks are relayed through `MainThreadExecutor` and end in
 * its log.
 */
#include "PelluxSDK/Scripts/Managers/Analytics/AppsflyerManager.h"

#include "PelluxSDK/Scripts/Managers/DataSdkManager.h"
#include "PelluxSDK/Scripts/Managers/GoogleUmpManager.h"
#include "PelluxSDK/Scripts/Managers/MainThreadExecutor.h"
#include "PelluxSDK/Scripts/Utilities/SdkEventUtils.h"
#include "services/AttributionService.h"
#include "services/Services.h"

namespace tapgrove::Pellux {

namespace {

AttributionService::Texts ToTexts(const EventParams& params)
{
    AttributionService::Texts texts;
    for (const EventParam& param : params)
        texts.emplace_back(param.name, param.Text());
    return texts;
}

/// Nothing acts on attribution data yet; the log is its only reader.
void ReceiveData(std::string_view label, std::string_view data)
{
    Services::Attribution().WriteLog(label, data);
    Services::Attribution().ParseCallback(data);
}

} // namespace

void AppsflyerManager::Initialize(Action onInitialized, Action onStartSuccess)
{
    OnInitialized.Add(std::move(onInitialized));
    // An empty action leaves an earlier one waiting, so a repeat call without it cancels nothing.
    if (onStartSuccess)
        OnStartSuccess = std::move(onStartSuccess);
    // Once initialised, the service is not set up a second time; the call only answers its
    // callbacks.
    if (isInitialized == true) {
        Complete();
        OnStartSdkCompleted();
        return;
    }

    SdkLogger::Log("AppsflyerManager: Initializing");
    AttributionService& service = Services::Attribution();
    service.SetDebug(DataSdkManager::Appsflyer::IsDebug());
    service.Initialize(DataSdkManager::Appsflyer::DevKey(), DataSdkManager::Appsflyer::AppId(),
                       {MainThreadExecutor::Relay(this, &AppsflyerManager::onConversionDataSuccess),
                        MainThreadExecutor::Relay(this, &AppsflyerManager::onConversionDataFail),
                        MainThreadExecutor::Relay(this, &AppsflyerManager::onAppOpenAttribution),
                        MainThreadExecutor::Relay(this, &AppsflyerManager::onAppOpenAttributionFailure)});
    service.CollectConsentData(true);
    // The start is left to a routine because consent may come much later than this call.
    // Initialisation counts as done without it.
    StartRoutine(CoStartSDK());
    isInitialized = true;
    Complete();
}

Routine AppsflyerManager::CoStartSDK()
{
    constexpr float Step = 0.1f;
    float timeOut = 60;
    // Without the automatic consent flow there is no wait. The limit counts steps, not the clock:
    // 60 at 0.1 a step makes about 600 waits before the loop gives up.
    while (DataSdkManager::IsSdkAutoUmp() && !GoogleUmpManager::CanRequestAds() && timeOut > 0) {
        timeOut -= Step;
        co_await Seconds(Step);
    }
    StartSDK();
}

void AppsflyerManager::StartSDK()
{
    Services::Attribution().Start();
    SdkLogger::Log("AppsflyerManager: Start SDK completed");
    // Set before the replay, or `LogEvent` would put each event straight back in the queue. The
    // start callback also runs before the replay, so an event it logs goes out ahead of the queued
    // ones.
    isStarted = true;
    OnStartSdkCompleted();
    for (const QueuedEvent& event : TakeQueuedEvents())
        LogEvent(event.EventName, event.Params);
}

void AppsflyerManager::Complete()
{
    TraceOutcome("AppsflyerManager: Initialization");
    OnInitializeCompleted();
}

void AppsflyerManager::OnStartSdkCompleted()
{
    TraceOutcome("AppsflyerManager: StartSDK");
    OnStartSuccess.Take()();
}

void AppsflyerManager::LogEvent(std::string_view eventName, const EventParams& paramValues)
{
    if (isStarted == true) {
        Trace("AppsflyerManager:LogEvent: ", eventName, paramValues);
        Services::Attribution().SendEvent(eventName, ToTexts(paramValues));
    } else {
        Trace("AppsflyerManager:LogEvent: Event is queued ", eventName, paramValues);
        QueueEvent(eventName, paramValues);
    }
}

void AppsflyerManager::LogEvent(std::string_view eventName, std::string_view paramName, const ParamValue& paramValue)
{
    LogEvent(eventName, EventParams{{paramName, paramValue}});
}

void AppsflyerManager::LogAdRevenue(std::string_view monetizationNetwork, Data::AdNetwork mediationNetwork,
                                    double revenue, std::string_view revenueCurrency, std::string_view adUnit,
                                    std::string_view adType, std::string_view placement, std::string_view countryCode)
{
    const std::string label = "AppsflyerManager:LogAdRevenue: ";
    // Unlike an event, revenue is not kept for later. An `isStarted` that is still empty counts as
    // not started, and when the currency is missing too, the error names only the start.
    if (isStarted != true || revenueCurrency.empty()) {
        SdkLogger::LogError(label + (isStarted != true ? "SDK not started" : "RevenueCurrency is empty"));
        return;
    }

    EventParams extra{{"ad_unit", adUnit}, {"ad_type", adType}};
    if (!countryCode.empty())
        extra.emplace_back("country", countryCode);
    if (!placement.empty())
        extra.emplace_back("placement", placement);
    // A missing network name becomes None, for the service and the debug line alike.
    const std::string network(monetizationNetwork.empty() ? "None" : monetizationNetwork);
    Services::Attribution().LogAdRevenue(
        {network, GetNetworkType(mediationNetwork), std::string(revenueCurrency), revenue}, ToTexts(extra));

    EventParams all{{"adMediation", mediationNetwork},
                    {"adMonetization", network},
                    {"revenue", revenue},
                    {"currency", revenueCurrency}};
    all.insert(all.end(), extra.begin(), extra.end());
    LogDebug(label + SdkEventUtils::ConvertDicParamsToString(all));
}

int AppsflyerManager::GetNetworkType(Data::AdNetwork adNetwork)
{
    constexpr int OtherNetwork = 13;
    // The enum's own value serves as the code, so renumbering the members from Admob to AppLovin
    // changes what is reported. A value outside that range becomes 13.
    const bool known = adNetwork >= Data::AdNetwork::Admob && adNetwork <= Data::AdNetwork::AppLovin;
    return known ? static_cast<int>(adNetwork) : OtherNetwork;
}

void AppsflyerManager::onConversionDataSuccess(const std::string& conversionData)
{
    ReceiveData("didReceiveConversionData", conversionData);
}

void AppsflyerManager::onConversionDataFail(const std::string& error)
{
    // A failure is only written to the log; the start does not depend on it.
    Services::Attribution().WriteLog("didReceiveConversionDataWithError", error);
}

void AppsflyerManager::onAppOpenAttribution(const std::string& attributionData)
{
    ReceiveData("onAppOpenAttribution", attributionData);
}

void AppsflyerManager::onAppOpenAttributionFailure(const std::string& error)
{
    Services::Attribution().WriteLog("onAppOpenAttributionFailure", error);
}

} // namespace tapgrove::Pellux

/*
 * Counts sessions and routes events, user properties and ad revenue to the two service adapters.
 * `OnCreate` counts the launch and `OnStart` reports it; a return from a long enough pause does
 * both again. `Initialize` starts both adapters, and each reports to `OnInitializeUpdate`, which
 * raises `OnInitialized` when the second outcome is in. Logging need not wait for that, because
 * the adapters queue events until their service can take them.
 */
#include "PelluxSDK/Scripts/Managers/AnalyticsManager.h"

#include "PelluxSDK/Scripts/Managers/Analytics/AppsflyerManager.h"
#include "PelluxSDK/Scripts/Managers/Analytics/FirebaseManager.h"
#include "PelluxSDK/Scripts/Managers/DataSdkManager.h"
#include "PelluxSDK/Scripts/Managers/RemoteConfigManager.h"
#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Dates.h"

namespace tapgrove::Pellux {

namespace {

using UserData = DataSdkManager::UserData;

// Kept with the application and not in the manager, so the static queries work without an
// instance.
struct Outcome {
    std::optional<bool> isInitialized;
    Event<> onInitialized;
};

void CountSession()
{
    // The count stays at its highest value instead of wrapping round.
    UserData::SetSessionCount(SaturatingAdd(UserData::SessionCount(), 1));
}

void LogSessionStart()
{
    // This may run before the analytics service is ready; the event then waits in the adapter's
    // queue.
    AnalyticsManager::LogFirebaseEvent(
        SdkKeys::Event::AppSessionStart,
        {{SdkKeys::Event::ParamStatus, SdkUtils::IsNetworkReachable() ? "network_on" : "network_off"},
         {SdkKeys::Event::ParamCount, UserData::SessionCount()}});
}

void SetFirebaseSessionUserProperties()
{
    using namespace SdkKeys::UserProperty;
    // The date and version are sent on the first open alone, so that later launches do not
    // overwrite them.
    if (DataSdkManager::IsFirstOpen()) {
        AnalyticsManager::SetFirebaseProperty(FirstOpenDate, Dates::CompactDate(Dates::UtcNow()));
        AnalyticsManager::SetFirebaseProperty(FirstOpenVersion, Application::Version());
    }
    AnalyticsManager::SetFirebaseProperty(SessionCount, std::to_string(UserData::SessionCount()));
}

} // namespace

void AnalyticsManager::Describe(Fields<AnalyticsManager>& fields)
{
    fields.Add("firebaseManager", &AnalyticsManager::firebaseManager);
    fields.Add("appsflyerManager", &AnalyticsManager::appsflyerManager);
}

void AnalyticsManager::OnCreate()
{
    SdkMonoSingleton::OnCreate();
    // The launch is counted here, ahead of the event in `OnStart`, so the event carries the new
    // number: a stored count of 4 is reported as 5.
    CountSession();
}

void AnalyticsManager::OnStart()
{
    Application::Paused().Add(this, &AnalyticsManager::OnAppPaused);
    Application::LowMemory().Add(this, &AnalyticsManager::OnAppLowMemory);
    LogSessionStart();
}

void AnalyticsManager::Initialize(Action onInitialized)
{
    // Added before the test below, so that a call after initialisation has its own callback raised
    // at once.
    OnInitialized().Add(std::move(onInitialized));
    if (IsInitialized() == true) {
        SdkUtils::RaiseAndClear(OnInitialized());
        return;
    }
    SdkLogger::Log("AnalyticsManager: Initializing");
    firebaseManager->OnInitialized.Add(this, SetFirebaseSessionUserProperties);
    // Both adapters report to the same method. The attribution adapter does so inside its
    // `Initialize`, the analytics adapter only after its dependency check.
    firebaseManager->Initialize({this, &AnalyticsManager::OnInitializeUpdate});
    appsflyerManager->Initialize({this, &AnalyticsManager::OnInitializeUpdate});
}

void AnalyticsManager::OnInitializeUpdate()
{
    const std::optional<bool> analytics = firebaseManager->IsInitialized();
    const std::optional<bool> attribution = appsflyerManager->IsInitialized();
    // A false is an outcome too: if analytics failed and attribution succeeded, the manager still
    // becomes initialised. Only an empty value keeps it waiting.
    if (!analytics.has_value() || !attribution.has_value())
        return;
    // Set before the event is raised, so a listener that asks `IsInitialized` gets true.
    AppLocal<Outcome>().isInitialized = true;
    SdkUtils::RaiseAndClear(OnInitialized());
    // The log gives the two results apart, which the single true does not show.
    SdkLogger::Log(Format("AnalyticsManager: Initialized - {0} {1}", *analytics, *attribution));
}

std::optional<bool> AnalyticsManager::IsInitialized()
{
    return AppLocal<Outcome>().isInitialized;
}

Event<>& AnalyticsManager::OnInitialized()
{
    return AppLocal<Outcome>().onInitialized;
}

// A return counts as a new session only if the pause was longer than the time-out. With a time-out
// of 30 seconds and a pause at 100, coming back at 130 continues the session and at 131 starts
// another. The negative initial `_timePaused` rules out a resume that no pause came before.
void AnalyticsManager::OnAppPaused(bool paused)
{
    if (paused) {
        _isPausedAtLeastOnce = true;
        _timePaused = Time::RealNow();
    } else if (_timePaused > 0 && Time::RealNow() - _timePaused > DataSdkManager::Analytics::SessionTimeOut()) {
        CountSession();
        LogSessionStart();
    }
}

void AnalyticsManager::OnAppLowMemory()
{
    // The status says whether the app has been paused at any time since this manager was created,
    // not whether it is paused now. The duration is the real-time clock in whole seconds, so 75.8
    // is sent as 75.
    LogFirebaseEvent(SdkKeys::Event::AppLowMemory,
                     {{SdkKeys::Event::ParamStatus, Format("app_pause_{0}", _isPausedAtLeastOnce)},
                      {SdkKeys::Event::ParamDuration, FloorToInt(Time::RealNow())}});
    if (RemoteConfigManager::GetBoolean(SdkKeys::RemoteConfig::AppUnloadUnusedAssetsOnLowMemory, false))
        Application::UnloadUnusedAssets();
}

FirebaseManager* AnalyticsManager::Firebase()
{
    // Null without a live manager or without an assigned adapter; the callers test for it and skip
    // that service.
    return Instance() ? Instance()->firebaseManager.Get() : nullptr;
}

AppsflyerManager* AnalyticsManager::Appsflyer()
{
    return Instance() ? Instance()->appsflyerManager.Get() : nullptr;
}

void AnalyticsManager::LogEvent(std::string_view eventName, const EventParams& paramValues, const LogOptions& options)
{
    // A flag that is set overrides `isLogAll` in both directions. With `isLogAll` true and
    // `isLogAppsflyer` false, only analytics gets the event.
    if (Firebase() && options.isLogFirebase.value_or(options.isLogAll))
        Firebase()->LogEvent(eventName, paramValues, options.isParamHasNumber);
    if (Appsflyer() && options.isLogAppsflyer.value_or(options.isLogAll))
        Appsflyer()->LogEvent(eventName, paramValues);
}

void AnalyticsManager::LogEvent(std::string_view eventName, std::string_view paramName, const ParamValue& paramValue,
                                const LogOptions& options)
{
    LogEvent(eventName, EventParams{{paramName, paramValue}}, options);
}

void AnalyticsManager::LogFirebaseEvent(std::string_view eventName, const EventParams& paramValues,
                                        bool isParamHasNumber)
{
    // The attribution flag stays unset, so it follows `isLogAll` and that service is left out.
    LogEvent(eventName, paramValues, {.isLogAll = false, .isLogFirebase = true, .isParamHasNumber = isParamHasNumber});
}

void AnalyticsManager::LogFirebaseEvent(std::string_view eventName, std::string_view paramName,
                                        const ParamValue& paramValue, bool isParamHasNumber)
{
    LogFirebaseEvent(eventName, EventParams{{paramName, paramValue}}, isParamHasNumber);
}

void AnalyticsManager::LogAdEvent(std::string_view eventName, const EventParams& paramValues, bool isParamHasNumber)
{
    LogFirebaseEvent(eventName, paramValues, isParamHasNumber);
}

void AnalyticsManager::SetFirebaseProperty(std::string_view key, std::string_view value)
{
    if (Firebase())
        Firebase()->SetUserProperty(key, value);
}

void AnalyticsManager::LogAdRevenue(double revenue, std::string_view currency, Data::AdNetwork adPlatform,
                                    std::string_view adSource, std::string_view adUnit, std::string_view adFormat,
                                    std::string_view placement, std::string_view countryCode, bool isLogFirebase,
                                    bool isLogAppsflyer)
{
    // The placement and the country go to attribution alone. The two also differ early on:
    // analytics queues revenue until it is ready, while attribution drops it before its start.
    if (Firebase() && isLogFirebase)
        Firebase()->LogAdRevenue(revenue, currency, adPlatform, adSource, adUnit, adFormat);
    if (Appsflyer() && isLogAppsflyer)
        Appsflyer()->LogAdRevenue(adSource, adPlatform, revenue, currency, adUnit, adFormat, placement, countryCode);
}

} // namespace tapgrove::Pellux

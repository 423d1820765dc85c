#pragma once

#include "PelluxSDK/Scripts/Data/AdEnums.h"
#include "PelluxSDK/Scripts/Data/EventParams.h"
#include "PelluxSDK/Scripts/Patterns/SdkMonoSingleton.h"
#include "engine/core/Event.h"

namespace tapgrove::Pellux {

class AppsflyerManager;
class FirebaseManager;

/// Where an event goes. A service's own flag decides when it is set, and `isLogAll` otherwise.
struct LogOptions {
    bool isLogAll = true;
    std::optional<bool> isLogFirebase;
    std::optional<bool> isLogAppsflyer;
    /// The analytics service gets numbers as numbers, and not as texts.
    bool isParamHasNumber = false;
};

/// The one entry for analytics: it counts sessions and fans events out to the analytics and attribution services.
/// Without a manager in the scene, the static operations do nothing.
class AnalyticsManager : public SdkMonoSingleton<AnalyticsManager> {
public:
    static void Describe(Fields<AnalyticsManager>& fields);
    void OnCreate() override;
    void OnStart() override;

    void Initialize(Action onInitialized = {});
    /// Empty until both services have an outcome, and then true even if one failed.
    static std::optional<bool> IsInitialized();
    /// Cleared each time it is raised.
    static Event<>& OnInitialized();

    static void LogEvent(std::string_view eventName, const EventParams& paramValues = {},
                         const LogOptions& options = {});
    static void LogEvent(std::string_view eventName, std::string_view paramName, const ParamValue& paramValue,
                         const LogOptions& options = {});

    // To the analytics service alone.
    static void LogFirebaseEvent(std::string_view eventName, const EventParams& paramValues = {},
                                 bool isParamHasNumber = false);
    static void LogFirebaseEvent(std::string_view eventName, std::string_view paramName, const ParamValue& paramValue,
                                 bool isParamHasNumber = false);
    static void LogAdEvent(std::string_view eventName, const EventParams& paramValues = {},
                           bool isParamHasNumber = false);
    static void SetFirebaseProperty(std::string_view key, std::string_view value);

    static void LogAdRevenue(double revenue, std::string_view currency, Data::AdNetwork adPlatform,
                             std::string_view adSource, std::string_view adUnit, std::string_view adFormat,
                             std::string_view placement = {}, std::string_view countryCode = {},
                             bool isLogFirebase = true, bool isLogAppsflyer = true);

private:
    /// The live manager's adapters, or null.
    static FirebaseManager* Firebase();
    static AppsflyerManager* Appsflyer();

    void OnInitializeUpdate();
    void OnAppPaused(bool paused);
    void OnAppLowMemory();

    Ref<FirebaseManager> firebaseManager;
    Ref<AppsflyerManager> appsflyerManager;
    bool _isPausedAtLeastOnce = false;
    double _timePaused = -99999;
};

} // namespace tapgrove::Pellux

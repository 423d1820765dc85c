#pragma once

#include "PelluxSDK/Scripts/Data/AdEnums.h"
#include "PelluxSDK/Scripts/Managers/Analytics/AnalyticsAdapter.h"
#include "services/AnalyticsService.h"

namespace tapgrove::Pellux {

/// The adapter of the analytics service. It is ready once the service's dependency check has succeeded.
class FirebaseManager : public AnalyticsAdapter {
public:
    static constexpr std::size_t LimitLengthParamValue = 65;

    void Initialize(Action onInitialized = {});

    /// Numbers are sent as texts unless `isParamHasNumber`, and always when the event had to be queued.
    void LogEvent(std::string_view eventName, const EventParams& paramValues = {}, bool isParamHasNumber = false);
    void LogEvent(std::string_view eventName, std::string_view paramName, const ParamValue& paramValue,
                  bool isParamHasNumber = false);
    void LogAdRevenue(double revenue, std::string_view currency, Data::AdNetwork adPlatform, std::string_view adSource,
                      std::string_view adUnit, std::string_view adFormat);
    /// Dropped with an error until the adapter is ready.
    void SetUserProperty(std::string_view name, std::string_view value);

    /// A text past the limit is trimmed, and cut to one character less than the limit.
    static std::string_view TrimParamValue(std::string_view value);

private:
    void OnDependenciesChecked(AnalyticsService::DependencyStatus status);
    void Complete();

    /// Null until the adapter is ready.
    AnalyticsService* app = nullptr;
};

} // namespace tapgrove::Pellux

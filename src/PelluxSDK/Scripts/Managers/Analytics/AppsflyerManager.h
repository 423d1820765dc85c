#pragma once

#include "PelluxSDK/Scripts/Data/AdEnums.h"
#include "PelluxSDK/Scripts/Managers/Analytics/AnalyticsAdapter.h"

namespace tapgrove::Pellux {

/// The adapter of the attribution service, and its listener. It starts the service once ads may be requested, or after
/// a minute without consent.
class AppsflyerManager : public AnalyticsAdapter {
public:
    /// A given `onStartSuccess` replaces an earlier one.
    void Initialize(Action onInitialized = {}, Action onStartSuccess = {});
    std::optional<bool> IsStarted() const { return isStarted; }

    void LogEvent(std::string_view eventName, const EventParams& paramValues = {});
    void LogEvent(std::string_view eventName, std::string_view paramName, const ParamValue& paramValue);
    /// Dropped with an error before the start, or without a currency.
    void LogAdRevenue(std::string_view monetizationNetwork, Data::AdNetwork mediationNetwork, double revenue,
                      std::string_view revenueCurrency, std::string_view adUnit, std::string_view adType,
                      std::string_view placement = {}, std::string_view countryCode = {});

    /// The service's code for a mediation network.
    static int GetNetworkType(Data::AdNetwork adNetwork);

    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);

private:
    Routine CoStartSDK();
    void StartSDK();
    void Complete();
    void OnStartSdkCompleted();

    std::optional<bool> isStarted;
    Action OnStartSuccess;
};

} // namespace tapgrove::Pellux

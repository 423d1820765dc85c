#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tapgrove {

/// An outside service that tells where installs come from, and records events and ad revenue against them. Call it on
/// the main thread.
class AttributionService {
public:
    using Texts = std::vector<std::pair<std::string, std::string>>;

    /// Each is called on a worker thread, with a text for `ParseCallback` or with an error.
    struct Listener {
        std::function<void(std::string)> onConversionDataSuccess;
        std::function<void(std::string)> onConversionDataFail;
        std::function<void(std::string)> onAppOpenAttribution;
        std::function<void(std::string)> onAppOpenAttributionFailure;
    };

    struct AdRevenue {
        std::string monetizationNetwork;
        int mediationNetwork = 0;
        std::string currency;
        double revenue = 0;
    };

    virtual ~AttributionService() = default;

    virtual void SetDebug(bool on) = 0;
    virtual void Initialize(std::string_view developerKey, std::string_view appId, Listener listener) = 0;
    virtual void CollectConsentData(bool on) = 0;
    virtual void Start() = 0;

    virtual void SendEvent(std::string_view name, const Texts& values) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue, const Texts& extra) = 0;

    /// The service's own log, which is written only with the debug switch on.
    virtual void WriteLog(std::string_view label, std::string_view text) = 0;
    /// Empty for a text that it cannot read.
    virtual Texts ParseCallback(std::string_view text) const = 0;
};

} // namespace tapgrove

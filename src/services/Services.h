#pragma once

#include <memory>
#include <string>

namespace tapgrove {

class AdNetworkService;
class AnalyticsService;
class AttributionService;
class RemoteConfigService;

/// The outside services of one run of the app. For each that is left empty, the local one stands in.
struct ServiceOptions {
    std::shared_ptr<AdNetworkService> adNetwork;
    std::shared_ptr<AnalyticsService> analytics;
    std::shared_ptr<AttributionService> attribution;
    std::shared_ptr<RemoteConfigService> remoteConfig;
    /// Where the local remote configuration is fetched; empty means `remote-config.json` in the data folder.
    std::string remoteConfigUrl;
};

/// The running app's services. They outlast its objects and its workers. Main thread only.
namespace Services {

/// Before any of them is used. Without it they are all local.
void Open(ServiceOptions options);

AdNetworkService& AdNetwork();
AnalyticsService& Analytics();
AttributionService& Attribution();
RemoteConfigService& RemoteConfig();

} // namespace Services
} // namespace tapgrove

/*
 * Keeps one set of services and hands out references to them. An accessor returns the service
 * given to `Open`, or else builds the local one on first use and stores it in the same slot, so
 * later calls return the same object.
 */
#include "services/Services.h"

#include "engine/core/AppLocal.h"
#include "engine/platform/Application.h"
#include "services/local/LocalAnalytics.h"
#include "services/local/LocalAttribution.h"
#include "services/local/LocalRemoteConfig.h"
#include "services/local/ads/LocalAdNetwork.h"

namespace tapgrove::Services {
namespace {

ServiceOptions& Current()
{
    return AppLocal<ServiceOptions>();
}

template <class Local, class Service, class... Args>
Service& GivenOrLocal(std::shared_ptr<Service>& service, const Args&... args)
{
    // The arguments count only on the call that builds the service; later calls ignore them.
    if (!service)
        service = std::make_shared<Local>(Application::DataFolder(), args...);
    return *service;
}

} // namespace

void Open(ServiceOptions options)
{
    // This replaces the whole set, including local services already built, so references taken
    // earlier would not keep theirs alive.
    Current() = std::move(options);
}

AdNetworkService& AdNetwork()
{
    return GivenOrLocal<LocalAdNetwork>(Current().adNetwork);
}

AnalyticsService& Analytics()
{
    return GivenOrLocal<LocalAnalytics>(Current().analytics);
}

AttributionService& Attribution()
{
    return GivenOrLocal<LocalAttribution>(Current().attribution);
}

RemoteConfigService& RemoteConfig()
{
    return GivenOrLocal<LocalRemoteConfig>(Current().remoteConfig, Current().remoteConfigUrl);
}

} // namespace tapgrove::Services

#pragma once

#include "services/RemoteConfigService.h"
#include "services/local/ServiceHealth.h"

#include <mutex>

namespace tapgrove {

/// Remote configuration from one flat JSON object: at `url`, or else in `remote-config.json` in the data folder. Where
/// that file is absent the fetch succeeds with no values. It must outlive the app's workers.
class LocalRemoteConfig final : public RemoteConfigService {
public:
    explicit LocalRemoteConfig(const std::string& dataFolder, std::string url = {},
                               ServiceHealth health = ServiceHealth::Up);

    void SetDefaults(Values values, std::function<void()> done) override;
    void Fetch(double cacheExpirationSeconds, std::function<void(TaskStatus)> done) override;
    std::optional<FetchStatus> LastFetchStatus() const override;
    void Activate(std::function<void()> done) override;
    std::string GetValue(std::string_view key) const override;
    Values AllValues() const override;

private:
    /// Empty, with a warning logged, when it fails.
    std::optional<Values> Download() const;
    void FetchNow(double now);

    const std::string file;
    const std::string url;
    const ServiceHealth health;

    /// Guards all that follows.
    mutable std::mutex mutex;
    Values defaults;
    Values fetched;
    Values active;
    std::optional<FetchStatus> lastStatus;
    double lastFetchTime = 0;
};

} // namespace tapgrove

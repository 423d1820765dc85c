#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tapgrove {

/// An outside service that holds texts by key. Call it on the main thread; each `done` runs on a worker thread, if
/// ever.
class RemoteConfigService {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    enum class TaskStatus { RanToCompletion, Canceled, Faulted };
    enum class FetchStatus { Success, Failure };

    virtual ~RemoteConfigService() = default;

    virtual void SetDefaults(Values defaults, std::function<void()> done) = 0;
    /// Asks the server, unless the last good fetch is younger than the expiration.
    virtual void Fetch(double cacheExpirationSeconds, std::function<void(TaskStatus)> done) = 0;
    /// Empty until a fetch has run to completion.
    virtual std::optional<FetchStatus> LastFetchStatus() const = 0;
    /// Makes the fetched values the ones that are read.
    virtual void Activate(std::function<void()> done) = 0;

    /// The activated value, else the default, else "".
    virtual std::string GetValue(std::string_view key) const = 0;
    /// The activated values.
    virtual Values AllValues() const = 0;
};

} // namespace tapgrove

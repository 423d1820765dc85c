/*
 * Serves texts by key from a JSON file or URL. Values pass through two stages: a fetch fills
 * `fetched`, and `Activate` copies that to `active`, which readers see ahead of `defaults`.
 * Fetching runs on a worker while the main thread may read, so the shared members are used under
 * the mutex.
 */
#include "services/local/LocalRemoteConfig.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/platform/Workers.h"
#include "services/local/FlatJson.h"

namespace tapgrove {
namespace {

std::string ReadUrl(const std::string& url)
{
    // The request is limited to 10 seconds and a body of 1,048,576 bytes.
    HttpResponse response = Http::GetBlocking(url, {.timeoutSeconds = 10, .maxBytes = std::size_t{1} << 20});
    if (!response.Succeeded())
        throw std::runtime_error(response.error);
    return std::move(response.body);
}

} // namespace

LocalRemoteConfig::LocalRemoteConfig(const std::string& dataFolder, std::string url, ServiceHealth health)
    : file(Files::Join(dataFolder, "remote-config.json")), url(std::move(url)), health(health)
{}

void LocalRemoteConfig::SetDefaults(Values values, std::function<void()> done)
{
    const std::lock_guard lock(mutex);
    defaults = std::move(values);
    // The defaults are already in place when `done` is queued.
    Workers::Run(std::move(done));
}

void LocalRemoteConfig::Fetch(double cacheExpirationSeconds, std::function<void(TaskStatus)> done)
{
    if (health == ServiceHealth::Silent)
        return;
    const std::lock_guard lock(mutex);
    const double now = Time::RealNow();
    // With an expiration of 3600, a success at 1000 is still fresh at 2000, as 1000 < 3600. After
    // a failure nothing is fresh, and an expiration of 0 forces a download.
    const bool fresh = lastStatus == FetchStatus::Success && now - lastFetchTime < cacheExpirationSeconds;
    Workers::RunApart([this, now, fresh, done = std::move(done)] {
        if (health == ServiceHealth::Up && !fresh)
            FetchNow(now);
        // `RanToCompletion` covers a failed download and a skipped one too; `LastFetchStatus`
        // tells whether the last download worked. It is set before `done` runs.
        done(health == ServiceHealth::Up ? TaskStatus::RanToCompletion : TaskStatus::Faulted);
    });
}

void LocalRemoteConfig::FetchNow(double now)
{
    // The download comes before the lock, so that readers on the main thread do not wait for the
    // network.
    std::optional<Values> values = Download();
    const std::lock_guard lock(mutex);
    lastStatus = values ? FetchStatus::Success : FetchStatus::Failure;
    // This is the time of the request, not of the answer, so a slow download uses up part of its
    // own freshness.
    lastFetchTime = now;
    // A failed download leaves the earlier fetched values in place.
    if (values)
        fetched = std::move(*values);
}

std::optional<RemoteConfigService::Values> LocalRemoteConfig::Download() const
{
    if (url.empty() && !Files::Exists(file))
        return Values();
    try {
        if (std::optional<Values> values = ParseFlatJson(url.empty() ? Files::Read(file) : ReadUrl(url)))
            return values;
        // Thrown to share the handler below, so that unreadable content is logged and reported
        // like a failed read.
        throw std::runtime_error("It is not one flat JSON object of texts");
    } catch (const std::runtime_error& error) {
        Log::Warning("The remote configuration was not fetched. {}", error.what());
        return std::nullopt;
    }
}

std::optional<RemoteConfigService::FetchStatus> LocalRemoteConfig::LastFetchStatus() const
{
    const std::lock_guard lock(mutex);
    return lastStatus;
}

void LocalRemoteConfig::Activate(std::function<void()> done)
{
    const std::lock_guard lock(mutex);
    // A copy, so activating again without a new fetch changes nothing.
    active = fetched;
    Workers::Run(std::move(done));
}

std::string LocalRemoteConfig::GetValue(std::string_view key) const
{
    const std::lock_guard lock(mutex);
    // The order gives activated values precedence; a key found there with an empty text still
    // hides its default.
    for (const Values* values : {&active, &defaults}) {
        if (const auto found = values->find(key); found != values->end())
            return found->second;
    }
    return {};
}

RemoteConfigService::Values LocalRemoteConfig::AllValues() const
{
    const std::lock_guard lock(mutex);
    return active;
}

} // namespace tapgrove

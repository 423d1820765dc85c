#pragma once

#include "PelluxSDK/Scripts/Patterns/SdkMonoSingleton.h"
#include "engine/content/Assets.h"
#include "engine/core/Event.h"
#include "services/RemoteConfigService.h"

#include <variant>

namespace tapgrove::Pellux {

class FirebaseManager;
struct RemoteConfigDefaultSettings;
struct RemoteParam;

/// Typed reads of remote settings. They never fail, also without a manager in the scene: each takes the live value,
/// else the one cached by an earlier fetch, else the authored default, else the caller's.
class RemoteConfigManager : public SdkMonoSingleton<RemoteConfigManager> {
public:
    static void Describe(Fields<RemoteConfigManager>& fields);
    void OnCreate() override;

    /// Fetches, once the analytics service has an outcome.
    void Initialize(Action onInitialized = {});
    /// Empty until there is an outcome.
    static std::optional<bool> IsInitialized();
    /// Raised on every outcome, and never cleared.
    static Event<>& OnInitialized();

    /// Unlike the other reads, this one takes a live value even when that is empty.
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);
    static double GetDouble(std::string_view key, double defaultValue = 0);
    static bool GetBoolean(std::string_view key, bool defaultValue = false);

private:
    using Default = std::variant<std::string, std::int64_t, double, bool>;

    static std::optional<Default> ParseDefault(const RemoteParam& param);
    static std::string TextOf(const Default& value);
    /// The authored default, or null.
    static const Default* FindDefault(std::string_view key);
    /// Null until a fetch has succeeded.
    static const RemoteConfigService* LiveService();
    /// The live text unless it is empty, else the cached one.
    static std::optional<std::string> FindText(std::string_view key);

    // The steps of the initialisation, in order.
    void OnAnalyticsReady();
    void OnDefaultsSet();
    void OnFetched(RemoteConfigService::TaskStatus status);
    void OnActivated();

    Ref<FirebaseManager> firebaseManager;
    Asset<RemoteConfigDefaultSettings> defaultValues;
    RemoteConfigService* remoteConfig = nullptr;
    std::map<std::string, Default, std::less<>> valDefaults;
};

} // namespace tapgrove::Pellux

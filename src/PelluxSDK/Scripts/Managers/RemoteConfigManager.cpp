/*
 * Fetches remote parameters and answers typed reads from the best source at hand. Initialisation
 * is a chain: wait for the Firebase manager, set the defaults, fetch, activate, report; a failure
 * on the way ends it with a report of false. The service's callbacks come back through `Relay`, so
 * the steps run on the main thread. Reads try the live service after a success, then the values
 * that an earlier activation cached in the preferences, then the authored default and last the
 * caller's, which lets them work before initialisation has ended.
 */
#include "PelluxSDK/Scripts/Managers/RemoteConfigManager.h"

#include "PelluxSDK/Scripts/Managers/Analytics/FirebaseManager.h"
#include "PelluxSDK/Scripts/Managers/MainThreadExecutor.h"
#include "PelluxSDK/Scripts/SdkKeys.h"
#include "PelluxSDK/Scripts/Settings/RemoteConfigDefaultSettings.h"
#include "PelluxSDK/Scripts/Utilities/SdkNumberUtils.h"
#include "engine/content/Fields.h"
#include "engine/core/Strings.h"
#include "engine/platform/Prefs.h"
#include "services/Services.h"

#include <cmath>

namespace tapgrove::Pellux {

namespace {

// Kept outside the component, so that the outcome and its listeners can be reached without an
// instance. `isInitialized` has three states: empty while undecided, then true or false.
struct Outcome {
    std::optional<bool> isInitialized;
    Event<> onInitialized;
};

// The outcome is stored before the listeners are called, so they already see it in
// `IsInitialized`. They are called after a failure too and have to check which it was.
void Report(bool succeeded)
{
    AppLocal<Outcome>().isInitialized = succeeded;
    AnalyticsAdapter::LogDebug(fmt::format("RemoteConfig: Initialization {}", succeeded ? "succeeded" : "failed"));
    RemoteConfigManager::OnInitialized().Raise();
}

void Fail(std::string_view reason)
{
    SdkLogger::LogError(fmt::format("RemoteConfig: Initialization failed. Reason: {}", reason));
    Report(false);
}

std::optional<std::string> FindCached(std::string_view key)
{
    const std::string cacheKey = SdkKeys::Prefs::ConvertKeyRemote(key);
    return Prefs::Has(cacheKey) ? std::optional(Prefs::GetString(cacheKey)) : std::nullopt;
}

} // namespace

void RemoteConfigManager::Describe(Fields<RemoteConfigManager>& fields)
{
    fields.Add("firebaseManager", &RemoteConfigManager::firebaseManager);
    fields.Add("defaultValues", &RemoteConfigManager::defaultValues);
}

void RemoteConfigManager::OnCreate()
{
    SdkMonoSingleton::OnCreate();
    if (!defaultValues)
        return;
    for (const RemoteParam& param : defaultValues->remoteDefaults) {
        // A value that does not parse is left out, and reads of its key then fall back on the
        // caller's default.
        if (std::optional<Default> value = ParseDefault(param))
            valDefaults.emplace(param.key, std::move(*value));
    }
}

std::optional<RemoteConfigManager::Default> RemoteConfigManager::ParseDefault(const RemoteParam& param)
{
    switch (param.type) {
    case SdkRemoteParamType::String:
        return param.value;
    case SdkRemoteParamType::Long:
        return SdkNumberUtils::ParsePlainLong(param.value);
    case SdkRemoteParamType::Double:
        return SdkNumberUtils::ParseDouble(param.value);
    case SdkRemoteParamType::Boolean:
        // Case and outer spaces do not matter: " TRUE " gives true. Other words, such as "1" or
        // "yes", fall through to the empty result.
        if (const std::string word = ToLower(Trim(param.value)); word == "true" || word == "false")
            return word == "true";
    }
    return std::nullopt;
}

void RemoteConfigManager::Initialize(Action onInitialized)
{
    SdkLogger::Log("RemoteConfig: Initializing");
    // Added before the chain starts, so that no outcome can be reported ahead of it.
    OnInitialized().Add(std::move(onInitialized));
    // Waits only while the Firebase manager is undecided. If it has finished, or there is none,
    // the next step follows at once and sorts out success from failure.
    if (firebaseManager && !firebaseManager->IsInitialized().has_value())
        firebaseManager->OnInitialized.Add(this, &RemoteConfigManager::OnAnalyticsReady);
    else
        OnAnalyticsReady();
}

void RemoteConfigManager::OnAnalyticsReady()
{
    // Comparing the optional with `true` catches both a failure and an outcome still empty.
    if (!firebaseManager || firebaseManager->IsInitialized() != true) {
        // The callbacks never run inside `Initialize`, whatever the outcome.
        AppLocal<Outcome>().isInitialized = false;
        MainThreadExecutor::Execute({this, [] { Fail("Firebase was not set up"); }});
        return;
    }
    RemoteConfigService::Values defaults;
    // The service takes its defaults as text, so the typed values are turned back into it.
    for (const auto& [key, value] : valDefaults)
        defaults[key] = TextOf(value);
    remoteConfig = &Services::RemoteConfig();
    // The relay is made here on the main thread, as binding needs; the service may then call it
    // from another.
    remoteConfig->SetDefaults(std::move(defaults),
                              MainThreadExecutor::Relay(this, &RemoteConfigManager::OnDefaultsSet));
}

void RemoteConfigManager::OnDefaultsSet()
{
    remoteConfig->Fetch(/*cacheExpirationSeconds=*/0, MainThreadExecutor::Relay(this, &RemoteConfigManager::OnFetched));
}

void RemoteConfigManager::OnFetched(RemoteConfigService::TaskStatus status)
{
    if (status != RemoteConfigService::TaskStatus::RanToCompletion) {
        Fail(Format("FetchAsync incomplete: Status '{0}'", status));
        return;
    }
    // Stays empty if the guarded call does not get as far as the assignment; that case is reported
    // as "ConfigInfo is null".
    std::optional<RemoteConfigService::FetchStatus> fetch;
    Log::Guarded([&] { fetch = remoteConfig->LastFetchStatus(); });
    if (fetch == RemoteConfigService::FetchStatus::Success)
        remoteConfig->Activate(MainThreadExecutor::Relay(this, &RemoteConfigManager::OnActivated));
    else
        Fail(Format("Fetch {0}", fetch ? EnumName(*fetch) : "ConfigInfo is null"));
}

void RemoteConfigManager::OnActivated()
{
    // Reported before the values are cached. Listeners read the live service by then, so they get
    // the new values although the preferences still hold the former ones.
    Report(true);
    for (const auto& [key, text] : remoteConfig->AllValues())
        Prefs::SetString(SdkKeys::Prefs::ConvertKeyRemote(key), text);
}

std::optional<bool> RemoteConfigManager::IsInitialized()
{
    return AppLocal<Outcome>().isInitialized;
}

Event<>& RemoteConfigManager::OnInitialized()
{
    return AppLocal<Outcome>().onInitialized;
}

std::string RemoteConfigManager::TextOf(const Default& value)
{
    return std::visit([](const auto& held) { return FormatArg(held).Text(); }, value);
}

const RemoteConfigManager::Default* RemoteConfigManager::FindDefault(std::string_view key)
{
    if (!Instance())
        return nullptr;
    const auto found = Instance()->valDefaults.find(key);
    return found == Instance()->valDefaults.end() ? nullptr : &found->second;
}

const RemoteConfigService* RemoteConfigManager::LiveService()
{
    // An empty outcome does not equal `true`, so an undecided initialisation counts as not live,
    // just like a failed one.
    return Instance() && IsInitialized() == true ? Instance()->remoteConfig : nullptr;
}

// An empty live text counts as no value and gives way to the cached one. The result is empty only
// when the cache has no such key either.
std::optional<std::string> RemoteConfigManager::FindText(std::string_view key)
{
    std::string live = LiveService() ? LiveService()->GetValue(key) : std::string();
    return live.empty() ? FindCached(key) : std::move(live);
}

std::string RemoteConfigManager::GetString(std::string_view key, std::string_view defaultValue)
{
    // Once live, the service's text is final, even when empty; unlike `FindText`, this does not go
    // on to the cache.
    if (LiveService())
        return LiveService()->GetValue(key);
    const Default* authored = FindDefault(key);
    return FindCached(key).value_or(authored ? TextOf(*authored) : std::string(defaultValue));
}

std::int64_t RemoteConfigManager::GetLong(std::string_view key, std::int64_t defaultValue)
{
    // `std::get_if` gives null for a null pointer, so a key without an authored default needs no
    // test of its own. A text or boolean default matches neither branch and leaves the caller's
    // value.
    if (const auto* whole = std::get_if<std::int64_t>(FindDefault(key)))
        defaultValue = *whole;
    else if (const auto* real = std::get_if<double>(FindDefault(key)))
        defaultValue = std::llrint(*real);
    // `llrint` has rounded a real default to the nearest whole number by now: 2.6 became 3. The
    // result is only the fallback; a live or cached text goes first.
    return SdkNumberUtils::ConvertStringToLong(FindText(key).value_or(""), defaultValue);
}

double RemoteConfigManager::GetDouble(std::string_view key, double defaultValue)
{
    // A whole-number default serves here too: 3 is used as 3.0.
    if (const auto* whole = std::get_if<std::int64_t>(FindDefault(key)))
        defaultValue = static_cast<double>(*whole);
    else if (const auto* real = std::get_if<double>(FindDefault(key)))
        defaultValue = *real;
    return SdkNumberUtils::ConvertStringToDouble(FindText(key).value_or(""), defaultValue);
}

bool RemoteConfigManager::GetBoolean(std::string_view key, bool defaultValue)
{
    if (const auto* flag = std::get_if<bool>(FindDefault(key)))
        defaultValue = *flag;
    // Looked up once and kept, because the lookup may ask the service and the preferences. With no
    // text at all the default is returned without any conversion.
    const std::optional<std::string> text = FindText(key);
    return text ? SdkNumberUtils::ConvertStringToBool(*text, defaultValue) : defaultValue;
}

} // namespace tapgrove::Pellux

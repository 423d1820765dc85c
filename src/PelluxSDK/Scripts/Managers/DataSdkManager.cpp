/*
 * Sets up the stored user data at launch and supplies the accessors that need more than a plain
 * read. On creation it gives a new install its user id and seeds the configured keys once, then
 * saves the preference store if either was written. Ad format switches come from remote
 * configuration, while settings come from the asset on the manager instance.
 */
#include "PelluxSDK/Scripts/Managers/DataSdkManager.h"

#include "PelluxSDK/Scripts/Components/SplashLoadingLite.h"
#include "PelluxSDK/Scripts/Managers/RemoteConfigManager.h"
#include "PelluxSDK/Scripts/Utilities/SdkUtils.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/platform/Dates.h"
#include "engine/platform/Hash.h"
#include "engine/platform/Machine.h"

#include <cctype>

namespace tapgrove::Pellux {

namespace {

std::string GenerateSecureUserID()
{
    try {
        const int salt = Random::Effects().Range(0, 999999);
        std::string id = Hash::Sha256(fmt::format("{}{}{}", MachineId(), Dates::UtcNow(), salt)).substr(0, 32);
        for (char& digit : id)
            digit = static_cast<char>(std::toupper(digit));
        return id;
    } catch (const std::exception&) {
        return "user_id";
    }
}

// Cuts one key and its line break off the front at a time, skipping blank lines. For "a\r\nb" the
// first pass removes 1 + 2 characters; the last key has no break after it, so the `min` limits the
// cut to the 1 character left. The marker set at the end keeps later launches from seeding again.
void SeedKeys(std::string_view keys)
{
    constexpr std::string_view LineBreak = "\r\n";
    while (!keys.empty()) {
        const std::string_view key = keys.substr(0, keys.find(LineBreak));
        if (!key.empty())
            Prefs::SetInt(key, Random::Effects().Range(1, 9999));
        keys.remove_prefix(std::min(key.size() + LineBreak.size(), keys.size()));
    }
    Prefs::SetInt(SdkKeys::Prefs::DataInitDone, 1);
}

// With no live, cached or authored value the `true` stands, and the format stays on.
bool IsSwitchedOff(std::string_view remoteKey)
{
    return !RemoteConfigManager::GetBoolean(remoteKey, true);
}

} // namespace

void DataSdkManager::Describe(Fields<DataSdkManager>& fields)
{
    fields.Add("sdkSettings", &DataSdkManager::sdkSettings);
}

void DataSdkManager::OnCreate()
{
    SdkMonoSingleton::OnCreate();
    // Has to be read before the id is stored, or no launch would count as the first.
    isFirstOpen = !Prefs::Has(SdkKeys::Prefs::UserId);
    if (isFirstOpen)
        Prefs::SetString(SdkKeys::Prefs::UserId, GenerateSecureUserID());

    // An empty list leaves the marker unset, so keys added to the settings later still get seeded.
    const bool seed = !Prefs::Has(SdkKeys::Prefs::DataInitDone) && !PrefsGenKeys().empty();
    if (seed)
        SeedKeys(PrefsGenKeys());
    if (seed || isFirstOpen)
        Prefs::Save();
}

bool DataSdkManager::IsRemoveBanner()
{
    return IsSwitchedOff(SdkKeys::RemoteConfig::AdBannerActive);
}

bool DataSdkManager::IsRemoveInters()
{
    return IsSwitchedOff(SdkKeys::RemoteConfig::AdIntersActive);
}

bool DataSdkManager::IsRemoveOpenAd()
{
    return IsSwitchedOff(SdkKeys::RemoteConfig::AdOpenadActive);
}

bool DataSdkManager::IsRemoveNative()
{
    return IsSwitchedOff(SdkKeys::RemoteConfig::AdNativeActive);
}

SplashLoadingLite* DataSdkManager::IaaSettings::LiteSplashLoading()
{
    return Instance()->_splashLoadingLite;
}

const SdkSettings& DataSdkManager::Settings()
{
    if (!Instance() || !Instance()->sdkSettings)
        throw std::logic_error("The SDK needs a DataSdkManager with its sdkSettings in the first scene");
    return *Instance()->sdkSettings;
}

const SdkSettings& DataSdkManager::SettingsOrDefaults()
{
    static const SdkSettings defaults;
    return Instance() && Instance()->sdkSettings ? Settings() : defaults;
}

void DataSdkManager::PreloadTemplateExec()
{
    _splashLoadingLite =
        SdkUtils::InstantiateTemplate<SplashLoadingLite>(Settings().SPLASH_LOADING_LITE_TEMPLATE, Owner());
}

} // namespace tapgrove::Pellux

/*
 * Starts the SDK for an ad test with a base configuration that the caller can override, after
 * clearing the preferences that an earlier run has saved.
 */
#include "PelluxSDK/Ads/AdsTest.h"

#include <nlohmann/json.hpp>

namespace tapgrove::Pellux {

void AdsTest::StartAds(std::string_view remoteValues, std::string_view settings, std::string_view unitFields)
{
    nlohmann::json all = nlohmann::json::parse(R"({
        "BANNER_NETWORK": "AppLovin", "INTERS_NETWORK": "AppLovin", "REWARD_NETWORK": "AppLovin",
        "OPENAD_NETWORK": "AppLovin", "AD_DEBUG_LOG_ENABLE": false,
        "APPLOVIN_AD_UNIT": [
            {"Name": "open", "AdUnitIdAndroid": "o", "Type": "OpenAd"},
            {"Name": "inter", "AdUnitIdAndroid": "i", "Type": "Interstitial"},
            {"Name": "reward", "AdUnitIdAndroid": "r", "Type": "Reward"},
            {"Name": "native", "AdUnitIdAndroid": "n", "Type": "Native"},
            {"Name": "banner", "AdUnitIdAndroid": "b", "Type": "Banner", "Size": "Banner", "Position": "Bottom"},
            {"Name": "mrec", "AdUnitIdAndroid": "m", "Type": "Banner", "Size": "MREC", "Position": "Bottom"}]})");
    // This replaces top-level keys as a whole, so settings that contain APPLOVIN_AD_UNIT swap out
    // the complete unit list. The unit fields are merged afterwards and thus reach the units of
    // either list.
    all.update(nlohmann::json::parse(settings));
    for (nlohmann::json& unit : all["APPLOVIN_AD_UNIT"])
        unit.update(nlohmann::json::parse(unitFields));

    // The engine that ends saves its preferences, so they can only be wiped after it.
    Restart();
    dataFolder.Write("prefs.json", "{}");
    Restart();
    // A test may start the SDK several times; answers of the earlier run must not mix with the new
    // ones.
    answers.clear();
    StartSdk(remoteValues, all.dump());
    // The start sends events of its own, so they get time to arrive before the file is emptied.
    Wait(0.2);
    dataFolder.Write("analytics.jsonl", "");
}

} // namespace tapgrove::Pellux

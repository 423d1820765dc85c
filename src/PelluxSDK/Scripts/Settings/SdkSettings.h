/*
 * A plain record of switches, keys, names and numbers, grouped by the service they steer. Each
 * flag, number, colour and enum value has its starting value in place, and strings and lists start
 * empty, so a default-constructed object is already complete. `Describe` works on the field table
 * for this type. Nothing here checks one setting against another.
 */
#pragma once

#include "PelluxSDK/Scripts/Data/AdUnitConfig.h"
#include "engine/core/Color.h"

namespace tapgrove::Pellux {

/// The SDK's authored settings; code reads them through `DataSdkManager`. Times are seconds, and a template is given by
/// its name under `templates/`.
struct SdkSettings {
    // Static because it describes the type and not one object; the table belongs to the caller.
    static void Describe(Fields<SdkSettings>& fields);

    // General
    bool SDK_AUTO_INIT = true;
    bool SDK_AUTO_ATT = true;
    bool SDK_AUTO_UMP = true;
    bool SDK_AUTO_NOTIFICATION = true;
    std::string APP_ID_IOS;

    // Analytics
    int SESSION_TIME_OUT = 0;
    bool ANALYTICS_LOW_MODE_ACTIVE = false;
    bool ANALYTICS_DEBUG_LOG_ENABLE = true;

    // Appsflyer
    std::string APPSFLYER_DEV_KEY;
    bool APPSFLYER_GET_CONVERSATION_DATA = false;
    bool APPSFLYER_DEBUG_LOG_ENABLE = true;

    // Consent
    bool UMP_DEBUG_GEO_ENABLE = false;
    std::vector<std::string> UMP_TEST_DEVICES;

    // Internet
    bool NETWORK_CHECK_ENABLE = false;
    std::string NETWORK_CHECK_NOTIFY_TEMPLATE;
    bool NETWORK_CHECK_SERVER_ENABLE = true;
    // At the defaults sixty local intervals fit into one remote interval.
    float NETWORK_CHECK_INTERVAL_LOCAL = 1;
    float NETWORK_CHECK_INTERVAL_REMOTE = 60;

    // Ads
    Data::AdNetwork BANNER_NETWORK = Data::AdNetwork::None;
    Data::AdNetwork INTERS_NETWORK = Data::AdNetwork::None;
    Data::AdNetwork REWARD_NETWORK = Data::AdNetwork::None;
    Data::AdNetwork OPENAD_NETWORK = Data::AdNetwork::None;
    Data::AdNetwork NATIVE_NETWORK = Data::AdNetwork::None;
    bool AD_AUTO_PRELOAD_ENABLE = false;
    std::string SPLASH_LOADING_LITE_TEMPLATE;
    std::string SPLASH_INTERS_NAME;
    std::string SPLASH_OPENAD_NAME;
    std::string SPLASH_MREC_NAME;
    float SPLASH_AD_LOAD_TIMEOUT = 0;
    // One above `BANNER_COVER_CANVAS_ORDER`, 500 against 499, so by default the two never share an
    // order. Look at both when changing either.
    int OVERLAY_CANVAS_ORDER = 500;
    Data::AdShowStatus INTERS_SHOW_EDITOR_STATUS = Data::AdShowStatus::ShowOk;
    Data::AdShowStatus REWARD_SHOW_EDITOR_STATUS = Data::AdShowStatus::ShowOk;
    bool AD_TRACKING_DEFAULT = true;
    bool AD_DEBUG_LOG_ENABLE = true;

    // Banner background
    Color BANNER_COVER_COLOR{0, 0, 0, 1};
    int BANNER_COVER_CANVAS_ORDER = 499;

    // Collapsible banner
    bool BANNER_COLL_ENABLE = false;
    std::string BANNER_COLL_AD_NAME;
    float BANNER_COLL_TIME_SHOW = 30;
    float BANNER_COLL_TIME_HIDE = 5;
    Color BANNER_COLL_BG_COLOR{1, 1, 1, 1};
    // About 0.23 in red, green and blue alike is an opaque dark grey, which stands out from the
    // white background above.
    Color BANNER_COLL_AD_IC_COLOR{0.2301886f, 0.2301886f, 0.2301886f, 1};
    Color BANNER_COLL_CLOSE_IC_COLOR{0.2301886f, 0.2301886f, 0.2301886f, 1};

    // Ad break
    bool ADBREAK_ENABLE = false;
    std::string ADBREAK_TEMPLATE;
    bool ADBREAK_AUTO_START = false;
    std::string ADBREAK_AD_INTER_NAME;
    float ADBREAK_TIME_SHOW = 0;

    // Ad units
    std::vector<Data::AdUnitConfig> ADMOB_AD_UNIT;
    std::vector<Data::AdUnitConfig> APPLOVIN_AD_UNIT;

    // Facebook
    bool FB_DEBUG_LOG_ENABLE = false;

    // Tiktok
    std::string TIKTOK_APP_SECRET_AND;
    // A platform can list several ids, while it has one secret.
    std::vector<std::string> TIKTOK_APP_ID_AND;
    std::string TIKTOK_APP_SECRET_IOS;
    std::vector<std::string> TIKTOK_APP_ID_IOS;
    bool TIKTOK_LOW_MODE_ENABLE = false;
    bool TIKTOK_DEBUG_ENABLE = false;
    bool TIKTOK_DEBUG_LOG_ENABLE = false;

    // Preference keys that are given a random number once, separated by CR LF
    std::string PREFS_GEN_KEYS;
};

} // namespace tapgrove::Pellux

/*
 * Maps the authored settings onto the members of SdkSettings, one line for each setting. The text
 * on the left is what the data must contain, and the member pointer on the right says where the
 * value goes and of what type it is. The compiler catches a wrong member but not a wrong text, so
 * the two are kept identical in each line. A new setting needs its member and a line here.
 */
#include "PelluxSDK/Scripts/Settings/SdkSettings.h"

#include "engine/content/Fields.h"

namespace tapgrove::Pellux {

void SdkSettings::Describe(Fields<SdkSettings>& fields)
{
    // With SDK_AUTO_INIT off, PelluxSDK::OnStart starts nothing and the host has to call InitSDK.
    // The other steps have switches of their own, so one can be turned off without the rest.
    fields.Add("SDK_AUTO_INIT", &SdkSettings::SDK_AUTO_INIT);
    fields.Add("SDK_AUTO_ATT", &SdkSettings::SDK_AUTO_ATT);
    fields.Add("SDK_AUTO_UMP", &SdkSettings::SDK_AUTO_UMP);
    fields.Add("SDK_AUTO_NOTIFICATION", &SdkSettings::SDK_AUTO_NOTIFICATION);
    fields.Add("APP_ID_IOS", &SdkSettings::APP_ID_IOS);
    fields.Add("SESSION_TIME_OUT", &SdkSettings::SESSION_TIME_OUT);
    fields.Add("ANALYTICS_LOW_MODE_ACTIVE", &SdkSettings::ANALYTICS_LOW_MODE_ACTIVE);
    // Debug logging has no common switch: analytics, AppsFlyer, ads, Facebook and TikTok each have
    // their own, spread over the groups below.
    fields.Add("ANALYTICS_DEBUG_LOG_ENABLE", &SdkSettings::ANALYTICS_DEBUG_LOG_ENABLE);
    fields.Add("APPSFLYER_DEV_KEY", &SdkSettings::APPSFLYER_DEV_KEY);
    fields.Add("APPSFLYER_GET_CONVERSATION_DATA", &SdkSettings::APPSFLYER_GET_CONVERSATION_DATA);
    fields.Add("APPSFLYER_DEBUG_LOG_ENABLE", &SdkSettings::APPSFLYER_DEBUG_LOG_ENABLE);
    fields.Add("UMP_DEBUG_GEO_ENABLE", &SdkSettings::UMP_DEBUG_GEO_ENABLE);
    fields.Add("UMP_TEST_DEVICES", &SdkSettings::UMP_TEST_DEVICES);
    fields.Add("NETWORK_CHECK_ENABLE", &SdkSettings::NETWORK_CHECK_ENABLE);
    fields.Add("NETWORK_CHECK_NOTIFY_TEMPLATE", &SdkSettings::NETWORK_CHECK_NOTIFY_TEMPLATE);
    fields.Add("NETWORK_CHECK_SERVER_ENABLE", &SdkSettings::NETWORK_CHECK_SERVER_ENABLE);
    fields.Add("NETWORK_CHECK_INTERVAL_LOCAL", &SdkSettings::NETWORK_CHECK_INTERVAL_LOCAL);
    fields.Add("NETWORK_CHECK_INTERVAL_REMOTE", &SdkSettings::NETWORK_CHECK_INTERVAL_REMOTE);
    // The network is chosen for each ad format separately, so two formats may use different ones.
    fields.Add("BANNER_NETWORK", &SdkSettings::BANNER_NETWORK);
    fields.Add("INTERS_NETWORK", &SdkSettings::INTERS_NETWORK);
    fields.Add("REWARD_NETWORK", &SdkSettings::REWARD_NETWORK);
    fields.Add("OPENAD_NETWORK", &SdkSettings::OPENAD_NETWORK);
    fields.Add("NATIVE_NETWORK", &SdkSettings::NATIVE_NETWORK);
    fields.Add("AD_AUTO_PRELOAD_ENABLE", &SdkSettings::AD_AUTO_PRELOAD_ENABLE);
    fields.Add("SPLASH_LOADING_LITE_TEMPLATE", &SdkSettings::SPLASH_LOADING_LITE_TEMPLATE);
    // These entries refer to ads by name, as do the BANNER_COLL and ADBREAK ones below. A renamed
    // ad has to be renamed in them too.
    fields.Add("SPLASH_INTERS_NAME", &SdkSettings::SPLASH_INTERS_NAME);
    fields.Add("SPLASH_OPENAD_NAME", &SdkSettings::SPLASH_OPENAD_NAME);
    fields.Add("SPLASH_MREC_NAME", &SdkSettings::SPLASH_MREC_NAME);
    fields.Add("SPLASH_AD_LOAD_TIMEOUT", &SdkSettings::SPLASH_AD_LOAD_TIMEOUT);
    fields.Add("OVERLAY_CANVAS_ORDER", &SdkSettings::OVERLAY_CANVAS_ORDER);
    fields.Add("INTERS_SHOW_EDITOR_STATUS", &SdkSettings::INTERS_SHOW_EDITOR_STATUS);
    fields.Add("REWARD_SHOW_EDITOR_STATUS", &SdkSettings::REWARD_SHOW_EDITOR_STATUS);
    fields.Add("AD_TRACKING_DEFAULT", &SdkSettings::AD_TRACKING_DEFAULT);
    fields.Add("AD_DEBUG_LOG_ENABLE", &SdkSettings::AD_DEBUG_LOG_ENABLE);
    fields.Add("BANNER_COVER_COLOR", &SdkSettings::BANNER_COVER_COLOR);
    fields.Add("BANNER_COVER_CANVAS_ORDER", &SdkSettings::BANNER_COVER_CANVAS_ORDER);
    fields.Add("BANNER_COLL_ENABLE", &SdkSettings::BANNER_COLL_ENABLE);
    fields.Add("BANNER_COLL_AD_NAME", &SdkSettings::BANNER_COLL_AD_NAME);
    fields.Add("BANNER_COLL_TIME_SHOW", &SdkSettings::BANNER_COLL_TIME_SHOW);
    fields.Add("BANNER_COLL_TIME_HIDE", &SdkSettings::BANNER_COLL_TIME_HIDE);
    fields.Add("BANNER_COLL_BG_COLOR", &SdkSettings::BANNER_COLL_BG_COLOR);
    fields.Add("BANNER_COLL_AD_IC_COLOR", &SdkSettings::BANNER_COLL_AD_IC_COLOR);
    fields.Add("BANNER_COLL_CLOSE_IC_COLOR", &SdkSettings::BANNER_COLL_CLOSE_IC_COLOR);
    fields.Add("ADBREAK_ENABLE", &SdkSettings::ADBREAK_ENABLE);
    fields.Add("ADBREAK_TEMPLATE", &SdkSettings::ADBREAK_TEMPLATE);
    fields.Add("ADBREAK_AUTO_START", &SdkSettings::ADBREAK_AUTO_START);
    fields.Add("ADBREAK_AD_INTER_NAME", &SdkSettings::ADBREAK_AD_INTER_NAME);
    fields.Add("ADBREAK_TIME_SHOW", &SdkSettings::ADBREAK_TIME_SHOW);
    // Ad units are kept apart by network, so a format moved to another network needs its units
    // under that one.
    fields.Add("ADMOB_AD_UNIT", &SdkSettings::ADMOB_AD_UNIT);
    fields.Add("APPLOVIN_AD_UNIT", &SdkSettings::APPLOVIN_AD_UNIT);
    fields.Add("FB_DEBUG_LOG_ENABLE", &SdkSettings::FB_DEBUG_LOG_ENABLE);
    // The id and the secret come in pairs, one pair for each platform. Both halves of a pair have
    // to be changed together.
    fields.Add("TIKTOK_APP_SECRET_AND", &SdkSettings::TIKTOK_APP_SECRET_AND);
    fields.Add("TIKTOK_APP_ID_AND", &SdkSettings::TIKTOK_APP_ID_AND);
    fields.Add("TIKTOK_APP_SECRET_IOS", &SdkSettings::TIKTOK_APP_SECRET_IOS);
    fields.Add("TIKTOK_APP_ID_IOS", &SdkSettings::TIKTOK_APP_ID_IOS);
    fields.Add("TIKTOK_LOW_MODE_ENABLE", &SdkSettings::TIKTOK_LOW_MODE_ENABLE);
    // Two separate switches, as in TiktokManager: its debug mode raises amounts of 0 or less,
    // while its debug log decides whether lines are written. Either can be on without the other.
    fields.Add("TIKTOK_DEBUG_ENABLE", &SdkSettings::TIKTOK_DEBUG_ENABLE);
    fields.Add("TIKTOK_DEBUG_LOG_ENABLE", &SdkSettings::TIKTOK_DEBUG_LOG_ENABLE);
    fields.Add("PREFS_GEN_KEYS", &SdkSettings::PREFS_GEN_KEYS);
}

} // namespace tapgrove::Pellux

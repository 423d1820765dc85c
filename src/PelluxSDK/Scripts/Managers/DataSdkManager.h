/*
 * Gives static access to one settings asset, to counters and consent flags in the preference
 * store, and to the remote switches for ad formats. The nested structs hold no data: their
 * configuration getters read through the private `Settings` or `SettingsOrDefaults`, which look up
 * the manager instance and its asset anew on each call. `UserData` and `UserId` go straight to the
 * preference store and need no instance. On a first launch the user id exists only once `OnCreate`
 * has run, and the loading overlay has to be made by `PreloadTemplateResources` before it can be
 * used.
 */
#pragma once

#include "PelluxSDK/Scripts/Patterns/SdkMonoSingleton.h"
#include "PelluxSDK/Scripts/SdkKeys.h"
#include "PelluxSDK/Scripts/Settings/SdkSettings.h"
#include "engine/content/Assets.h"
#include "engine/platform/Prefs.h"

namespace tapgrove::Pellux {

// A declaration is enough here, since the header only names pointers and a `Ref`; the source file
// includes the full type to instantiate it.
class SplashLoadingLite;

/// The way to the SDK's settings, grouped by service, and the keeper of its user data. Reading a setting throws
/// `std::logic_error` when the scene has no such manager or that has no settings; only the ad units then read as empty.
class DataSdkManager : public SdkMonoSingleton<DataSdkManager> {
public:
    static constexpr int ExecutionOrder = -99999;
    /// The time that stands for "never".
    static constexpr float MinRealtimeFromStart = -99999;

    // Only the settings asset is described as a field. The overlay and the first-launch flag are
    // worked out at run time.
    static void Describe(Fields<DataSdkManager>& fields);
    // Decides whether this is a first launch, stores the missing user id and seeds the configured
    // keys. Seeding reads `PrefsGenKeys`, so a launch that has not been seeded yet throws here
    // when the settings are missing.
    void OnCreate() override;

    /// This launch found no stored user id.
    static bool IsFirstOpen() { return Instance()->isFirstOpen; }
    // Read from the store on each call, so it works without an instance.
    static std::string UserId() { return Prefs::GetString(SdkKeys::Prefs::UserId); }

    /// Makes the light loading overlay, when the settings name one.
    static void PreloadTemplateResources() { Instance()->PreloadTemplateExec(); }

    // True when remote configuration has switched an ad format off.
    static bool IsRemoveBanner();
    static bool IsRemoveInters();
    static bool IsRemoveOpenAd();
    static bool IsRemoveNative();
    // Rewarded ads have no remote switch, so remote configuration cannot turn them off.
    static bool IsRemoveReward() { return false; }

    // These getters copy or refer to the current asset. The ones that return a reference point
    // into the asset itself, so a caller that keeps the text beyond the asset's life has to copy
    // it.
    static bool IsSdkAutoInit() { return Settings().SDK_AUTO_INIT; }
    static bool IsSdkAutoAtt() { return Settings().SDK_AUTO_ATT; }
    static bool IsSdkAutoUmp() { return Settings().SDK_AUTO_UMP; }
    static bool IsSdkAutoNotification() { return Settings().SDK_AUTO_NOTIFICATION; }
    static const std::string& AppIdiOS() { return Settings().APP_ID_IOS; }
    // Names of preference keys, separated by "\r\n", that `OnCreate` fills with random numbers
    // once per install. An empty text seeds nothing.
    static const std::string& PrefsGenKeys() { return Settings().PREFS_GEN_KEYS; }

    // A nested struct counts as a member of the class, which is why it may call the private
    // `Settings`. `AppId` here and the outer `AppIdiOS` read the same setting, so changing it
    // affects both.
    struct Appsflyer {
        static const std::string& AppId() { return Settings().APP_ID_IOS; }
        static const std::string& DevKey() { return Settings().APPSFLYER_DEV_KEY; }
        static bool IsGetConversationData() { return Settings().APPSFLYER_GET_CONVERSATION_DATA; }
        static bool IsDebug() { return Settings().APPSFLYER_DEBUG_LOG_ENABLE; }
    };

    // A session timeout under 10 is taken as not usable and replaced: 9 gives 1800, while 10 stays
    // 10. Zero and negative values give 1800 as well.
    struct Analytics {
        static bool IsDebugLogEnabled() { return Settings().ANALYTICS_DEBUG_LOG_ENABLE; }
        /// Seconds away after which a new session begins.
        static int SessionTimeOut() { return Settings().SESSION_TIME_OUT < 10 ? 1800 : Settings().SESSION_TIME_OUT; }
    };

    struct UmpSettings {
        static bool IsEnableDebugGeo() { return Settings().UMP_DEBUG_GEO_ENABLE; }
        static const std::vector<std::string>& TestDevices() { return Settings().UMP_TEST_DEVICES; }
    };

    // Local and remote checks have separate intervals, and the server check has its own switch
    // beside the general one. The getters do not combine them: `SERVER_ENABLE` can be true while
    // `IS_ENABLE` is false, so a caller has to test both.
    struct NetworkChecker {
        static bool IS_ENABLE() { return Settings().NETWORK_CHECK_ENABLE; }
        static const std::string& NOTIFY_TEMPLATE() { return Settings().NETWORK_CHECK_NOTIFY_TEMPLATE; }
        static bool SERVER_ENABLE() { return Settings().NETWORK_CHECK_SERVER_ENABLE; }
        static float INTERVAL_LOCAL() { return Settings().NETWORK_CHECK_INTERVAL_LOCAL; }
        static float INTERVAL_REMOTE() { return Settings().NETWORK_CHECK_INTERVAL_REMOTE; }
    };

    // Each ad format names its own network, so one build can mix them. `LiteSplashLoading` is the
    // exception among these getters: it returns an object held by the manager instance rather than
    // a setting, and so needs the instance to exist.
    struct IaaSettings {
        static Data::AdNetwork BannerNetwork() { return Settings().BANNER_NETWORK; }
        static Data::AdNetwork IntersNetwork() { return Settings().INTERS_NETWORK; }
        static Data::AdNetwork RewardNetwork() { return Settings().REWARD_NETWORK; }
        static Data::AdNetwork OpenAdNetwork() { return Settings().OPENAD_NETWORK; }
        static Data::AdNetwork NativeNetwork() { return Settings().NATIVE_NETWORK; }
        static bool IsAutoPreloadEnabled() { return Settings().AD_AUTO_PRELOAD_ENABLE; }
        static const std::string& SplashIntersName() { return Settings().SPLASH_INTERS_NAME; }
        static const std::string& SplashOpenAdName() { return Settings().SPLASH_OPENAD_NAME; }
        static const std::string& SplashMRecAdName() { return Settings().SPLASH_MREC_NAME; }
        static float SplashAdLoadTimeout() { return Settings().SPLASH_AD_LOAD_TIMEOUT; }
        static int OverlayCanvasOrder() { return Settings().OVERLAY_CANVAS_ORDER; }
        static Data::AdShowStatus EditorIntersShowStatusDefault() { return Settings().INTERS_SHOW_EDITOR_STATUS; }
        static Data::AdShowStatus EditorRewardShowStatusDefault() { return Settings().REWARD_SHOW_EDITOR_STATUS; }
        static bool IsUseTrackingDefault() { return Settings().AD_TRACKING_DEFAULT; }
        static bool IsDebugLogEnabled() { return Settings().AD_DEBUG_LOG_ENABLE; }
        static Color BannerCoverColor() { return Settings().BANNER_COVER_COLOR; }
        static int BannerCoverCanvasOrder() { return Settings().BANNER_COVER_CANVAS_ORDER; }
        static bool BannerCollEnable() { return Settings().BANNER_COLL_ENABLE; }
        static const std::string& BannerCollAdName() { return Settings().BANNER_COLL_AD_NAME; }
        static float BannerCollTimeShow() { return Settings().BANNER_COLL_TIME_SHOW; }
        static float BannerCollTimeHide() { return Settings().BANNER_COLL_TIME_HIDE; }
        static Color BannerCollBgColor() { return Settings().BANNER_COLL_BG_COLOR; }
        static Color BannerCollAdIcColor() { return Settings().BANNER_COLL_AD_IC_COLOR; }
        static Color BannerCollCloseIcColor() { return Settings().BANNER_COLL_CLOSE_IC_COLOR; }
        static bool AdBreakEnable() { return Settings().ADBREAK_ENABLE; }
        static const std::string& AdBreakTemplate() { return Settings().ADBREAK_TEMPLATE; }
        static bool AdBreakAutoStart() { return Settings().ADBREAK_AUTO_START; }
        static const std::string& AdBreakAdInterName() { return Settings().ADBREAK_AD_INTER_NAME; }
        static float AdBreakTimeShow() { return Settings().ADBREAK_TIME_SHOW; }
        /// Null until `PreloadTemplateResources` has made it.
        static SplashLoadingLite* LiteSplashLoading();
    };

    // `FacebookManager::IsDebugLogEnabled` forwards to this switch.
    struct Facebook {
        static bool IsDebugLogEnabled() { return Settings().FB_DEBUG_LOG_ENABLE; }
    };

    // Android and iOS have separate credentials: one secret text each, but a list of app ids. This
    // `AppIdiOS` is not the outer one of the same name, which reads the single `APP_ID_IOS`.
    struct Tiktok {
        static const std::string& AppSecretAndroid() { return Settings().TIKTOK_APP_SECRET_AND; }
        static const std::vector<std::string>& AppIdAndroid() { return Settings().TIKTOK_APP_ID_AND; }
        static const std::string& AppSecretiOS() { return Settings().TIKTOK_APP_SECRET_IOS; }
        static const std::vector<std::string>& AppIdiOS() { return Settings().TIKTOK_APP_ID_IOS; }
        static bool IsLowMode() { return Settings().TIKTOK_LOW_MODE_ENABLE; }
        static bool IsDebugEnabled() { return Settings().TIKTOK_DEBUG_ENABLE; }
        static bool IsDebugLogEnabled() { return Settings().TIKTOK_DEBUG_LOG_ENABLE; }
    };

    struct Admob {
        // A double, so that dividing a whole number by it keeps the fraction: 2500 / 1000000 gives
        // 0.0025, not 0.
        static constexpr double AdValueDivide = 1000000;
        // Goes through `SettingsOrDefaults`, so it can be asked before the manager exists without
        // throwing.
        static const std::vector<Data::AdUnitConfig>& AdUnits() { return SettingsOrDefaults().ADMOB_AD_UNIT; }
    };

    struct Applovin {
        static const std::vector<Data::AdUnitConfig>& AdUnits() { return SettingsOrDefaults().APPLOVIN_AD_UNIT; }
    };

    /// Counters and flags in the preference store. A setter does not save the store.
    struct UserData {
        // Getter and setter of a pair share one key, and nothing here adds up by itself. To count,
        // read, add and write back: `SetAdTotal(AdTotal() + 1)` turns 4 into 5.
        static int AdInterstitial() { return Prefs::GetInt(SdkKeys::Prefs::UserPropAdInterstitial); }
        static void SetAdInterstitial(int value) { Prefs::SetInt(SdkKeys::Prefs::UserPropAdInterstitial, value); }
        static int AdReward() { return Prefs::GetInt(SdkKeys::Prefs::UserPropAdReward); }
        static void SetAdReward(int value) { Prefs::SetInt(SdkKeys::Prefs::UserPropAdReward, value); }
        // Stored on its own, not summed from the two counters above; setting either of those
        // leaves it as it was.
        static int AdTotal() { return Prefs::GetInt(SdkKeys::Prefs::UserPropAdTotal); }
        static void SetAdTotal(int value) { Prefs::SetInt(SdkKeys::Prefs::UserPropAdTotal, value); }
        static int SessionCount() { return Prefs::GetInt(SdkKeys::Prefs::UserPropSessionCount); }
        static void SetSessionCount(int value) { Prefs::SetInt(SdkKeys::Prefs::UserPropSessionCount, value); }
        static int StepInterstitial() { return Prefs::GetInt(SdkKeys::Prefs::StepInterstitial); }
        static void SetStepInterstitial(int value) { Prefs::SetInt(SdkKeys::Prefs::StepInterstitial, value); }
        static int PlayerLevel() { return Prefs::GetInt(SdkKeys::Prefs::PlayerLevel); }
        static void SetPlayerLevel(int value) { Prefs::SetInt(SdkKeys::Prefs::PlayerLevel, value); }
        // The flag is kept as a number: the setter turns true into 1 and false into 0, and only
        // exactly 1 reads back as true.
        static bool IsAgeConsentSubmited() { return Prefs::GetInt(SdkKeys::Prefs::AgeConsentSubmited) == 1; }
        static void SetAgeConsentSubmited(bool value) { Prefs::SetInt(SdkKeys::Prefs::AgeConsentSubmited, value); }
        static bool IsOptionsConsentSubmited() { return Prefs::GetInt(SdkKeys::Prefs::OptionsConsentSubmited) == 1; }
        static void SetOptionsConsentSubmited(bool value)
        {
            Prefs::SetInt(SdkKeys::Prefs::OptionsConsentSubmited, value);
        }
    };

private:
    // The one place that checks for the instance and its asset, so that the getters above can
    // dereference without a test of their own.
    static const SdkSettings& Settings();
    // For reads that have to work without a manager: falls back to one default-built `SdkSettings`
    // that lives until the program ends, so the returned reference stays valid.
    static const SdkSettings& SettingsOrDefaults();
    void PreloadTemplateExec();

    // May be empty; `Settings` throws then, and `SettingsOrDefaults` gives the defaults.
    Asset<SdkSettings> sdkSettings;
    Ref<SplashLoadingLite> _splashLoadingLite;
    // Set once in `OnCreate` and kept for the whole run, even though the id is stored right after
    // the check.
    bool isFirstOpen = false;
};

} // namespace tapgrove::Pellux

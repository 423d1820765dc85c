/*
 * Holds the texts under which the SDK reads remote settings, reports user properties and events,
 * and stores its own data, one nested namespace for each use. The constants are views of string
 * literals, so they cost no allocation and stay valid for the whole run. Two helpers derive
 * storage keys by putting a prefix before a remote key or a property name, which keeps the two
 * kinds apart in one store. A constant can be renamed freely, but a changed text no longer matches
 * what is already stored or reported.
 */
#pragma once

#include <string>
#include <string_view>

/// The SDK's vocabulary. Stored data and the services' reports depend on these texts, odd spellings included.
namespace tapgrove::Pellux::SdkKeys {

namespace RemoteConfig {

// These are the bare keys for the RemoteConfigManager reads. The cached copy of a value lies under
// the prefixed key that Prefs::ConvertKeyRemote makes.
inline constexpr std::string_view AdBannerActive = "ad_banner_active";
inline constexpr std::string_view AdIntersActive = "ad_inters_active";
inline constexpr std::string_view AdOpenadActive = "ad_openad_active";
inline constexpr std::string_view AdNativeActive = "ad_native_active";
inline constexpr std::string_view AdOpenAdShowInFirstOpen = "ad_openad_show_in_first_open";
inline constexpr std::string_view AppUnloadUnusedAssetsOnLowMemory = "app_unload_unused_assets_on_low_memory";

} // namespace RemoteConfig

namespace UserProperty {

inline constexpr std::string_view FirstOpenDate = "first_open_date";
inline constexpr std::string_view FirstOpenVersion = "first_open_version";
// The counted properties, these three and the session count, have a stored twin in Prefs with
// "prop_" in front. The two first_open texts have no such constant there.
inline constexpr std::string_view AdInterstitial = "ad_interstitial";
inline constexpr std::string_view AdReward = "ad_reward";
inline constexpr std::string_view AdTotal = "ad_total";
inline constexpr std::string_view SessionCount = "session_count";

} // namespace UserProperty

namespace Prefs {

inline constexpr std::string_view UserId = "app_user_id";
inline constexpr std::string_view DataInitDone = "app_data_init_done";
inline constexpr std::string_view StepInterstitial = "interstitial_step";
inline constexpr std::string_view PlayerLevel = "app_player_level";
// The spelling "submited" is part of the stored key. With another spelling, an answer saved
// earlier would no longer be found.
inline constexpr std::string_view AgeConsentSubmited = "app_age_consent_submited";
inline constexpr std::string_view OptionsConsentSubmited = "app_options_consent_submited";

/// Where a remote value is cached.
inline std::string ConvertKeyRemote(std::string_view key)
{
    // For example, "ad_banner_active" gives "rc_ad_banner_active". The result is a new string, so
    // a caller who needs a view of it must keep the string alive.
    return std::string("rc_").append(key);
}

/// Where a counted user property is kept.
inline std::string ConvertKeyUserProp(std::string_view key)
{
    // For example, UserProperty::AdTotal, "ad_total", gives "prop_ad_total", the same text as
    // UserPropAdTotal below.
    return std::string("prop_").append(key);
}

// Ready-made results of ConvertKeyUserProp for the four counters, usable without building a
// string. They are written out by hand, so a change to the prefix or to one of those property
// names has to be made here as well.
inline constexpr std::string_view UserPropAdInterstitial = "prop_ad_interstitial";
inline constexpr std::string_view UserPropAdReward = "prop_ad_reward";
inline constexpr std::string_view UserPropAdTotal = "prop_ad_total";
inline constexpr std::string_view UserPropSessionCount = "prop_session_count";

} // namespace Prefs

namespace Event {

// Inside SdkKeys the plain name Event means this namespace, not the Event template that the
// managers use.
inline constexpr std::string_view AdImpression = "ad_impression";

// The ad formats share one pattern: a load and a show, each followed by its success or failure,
// and then the completed show. A new format should follow it, so that reports can compare formats
// by suffix.
inline constexpr std::string_view AdOpenAdLoad = "ad_openad_load";
inline constexpr std::string_view AdOpenAdLoadSuccess = "ad_openad_load_success";
inline constexpr std::string_view AdOpenAdLoadFailed = "ad_openad_load_failed";
inline constexpr std::string_view AdOpenAdShow = "ad_openad_show";
inline constexpr std::string_view AdOpenAdShowSuccess = "ad_openad_show_success";
inline constexpr std::string_view AdOpenAdShowFailed = "ad_openad_show_failed";
inline constexpr std::string_view AdOpenAdShowCompleted = "ad_openad_show_completed";

inline constexpr std::string_view AdBannerLoad = "ad_banner_load";
inline constexpr std::string_view AdBannerLoadSuccess = "ad_banner_load_success";
inline constexpr std::string_view AdBannerLoadFailed = "ad_banner_load_failed";
inline constexpr std::string_view AdBannerShow = "ad_banner_show";
inline constexpr std::string_view AdBannerShowSuccess = "ad_banner_show_success";
inline constexpr std::string_view AdBannerShowFailed = "ad_banner_show_failed";
inline constexpr std::string_view AdBannerShowCompleted = "ad_banner_show_completed";

// Event and remote keys shorten the format to "inters", while the user property and the stored
// step spell out "interstitial". One text cannot be derived from the other.
inline constexpr std::string_view AdIntersLoad = "ad_inters_load";
inline constexpr std::string_view AdIntersLoadSuccess = "ad_inters_load_success";
inline constexpr std::string_view AdIntersLoadFailed = "ad_inters_load_failed";
inline constexpr std::string_view AdIntersShow = "ad_inters_show";
inline constexpr std::string_view AdIntersShowSuccess = "ad_inters_show_success";
inline constexpr std::string_view AdIntersShowFailed = "ad_inters_show_failed";
inline constexpr std::string_view AdIntersShowCompleted = "ad_inters_show_completed";

inline constexpr std::string_view AdRewardLoad = "ad_reward_load";
inline constexpr std::string_view AdRewardLoadSuccess = "ad_reward_load_success";
inline constexpr std::string_view AdRewardLoadFailed = "ad_reward_load_failed";
inline constexpr std::string_view AdRewardShow = "ad_reward_show";
inline constexpr std::string_view AdRewardShowSuccess = "ad_reward_show_success";
inline constexpr std::string_view AdRewardShowFailed = "ad_reward_show_failed";
inline constexpr std::string_view AdRewardShowCompleted = "ad_reward_show_completed";

// Native ads have six events instead of seven: there is no completed show.
inline constexpr std::string_view AdNativeLoad = "ad_native_load";
inline constexpr std::string_view AdNativeLoadSuccess = "ad_native_load_success";
inline constexpr std::string_view AdNativeLoadFailed = "ad_native_load_failed";
inline constexpr std::string_view AdNativeShow = "ad_native_show";
inline constexpr std::string_view AdNativeShowSuccess = "ad_native_show_success";
inline constexpr std::string_view AdNativeShowFailed = "ad_native_show_failed";

// The consent steps follow the same pattern of attempt, failure and success. "loadshow" is one
// word, because loading and showing the form are reported as a single step.
inline constexpr std::string_view UmpUpdate = "ump_update";
inline constexpr std::string_view UmpUpdateFailed = "ump_update_failed";
inline constexpr std::string_view UmpUpdateSuccess = "ump_update_success";
inline constexpr std::string_view UmpLoadShow = "ump_loadshow";
inline constexpr std::string_view UmpLoadShowFailed = "ump_loadshow_failed";
inline constexpr std::string_view UmpLoadShowSuccess = "ump_loadshow_success";

inline constexpr std::string_view AppLowMemory = "app_low_memory";
// The text has a single "s" in "sesion", unlike "session_count" above. Reports already use it, so
// it has to stay.
inline constexpr std::string_view AppSessionStart = "app_sesion_start";
inline constexpr std::string_view AppReviewShow = "app_review_show";
inline constexpr std::string_view AppReviewSubmit = "app_review_submit";
inline constexpr std::string_view AppReviewSuccess = "app_review_success";
inline constexpr std::string_view EventOtherGameClick = "other_game_click";

// From here on the texts name the parameters inside an event, not events.
inline constexpr std::string_view ParamName = "name";
inline constexpr std::string_view ParamMessage = "message";
inline constexpr std::string_view ParamDuration = "duration";
inline constexpr std::string_view ParamStatus = "status";
inline constexpr std::string_view ParamCount = "count";
inline constexpr std::string_view ParamAdPlacement = "ad_placement";
inline constexpr std::string_view ParamAdPlatform = "ad_platform";
inline constexpr std::string_view ParamAdSource = "ad_source";
inline constexpr std::string_view ParamAdUnitName = "ad_unit_name";
inline constexpr std::string_view ParamAdFormat = "ad_format";
inline constexpr std::string_view ParamCurrency = "currency";
// TiktokManager::LogAdRevenue looks for this same text as a literal of its own, so a change here
// does not reach it.
inline constexpr std::string_view ParamValue = "value";

} // namespace Event
} // namespace tapgrove::Pellux::SdkKeys

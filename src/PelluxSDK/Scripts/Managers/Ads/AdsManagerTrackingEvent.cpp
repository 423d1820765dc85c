/*
 * Subscribes to the callbacks of each enabled ad format and turns them into analytics calls. Each
 * format but native has a constant table of event names, with an optional counter and flags for
 * parameter order. Initialize pairs a callback group with its table, Track attaches the handlers,
 * and these end in LogEvent and so in AnalyticsManager. The handlers keep references to the
 * tables, which therefore have to live as long as the program. Revenue takes a path of its own,
 * through one check that all formats share, and impressions and clicks also go to TiktokManager.
 */
#include "PelluxSDK/Scripts/Managers/Ads/AdsManagerTrackingEvent.h"

#include "PelluxSDK/Scripts/Managers/Ads/AdsManagerCallbacks.h"
#include "PelluxSDK/Scripts/Managers/AnalyticsManager.h"
#include "PelluxSDK/Scripts/Managers/DataSdkManager.h"
#include "PelluxSDK/Scripts/Managers/TiktokManager.h"
#include "engine/core/Strings.h"

namespace tapgrove::Pellux::AdsManagerTrackingEvent {

namespace {

namespace Keys = SdkKeys::Event;
namespace Property = SdkKeys::UserProperty;
using Data::AdData;
using UserData = DataSdkManager::UserData;

/// A count of ads in the user's data, and the user property that mirrors it.
struct Counter {
    // The counter holds accessors instead of a number, so each count starts from what the user's
    // data holds at that moment.
    std::string_view property;
    int (*get)();
    void (*set)(int);
};

constexpr Counter InterstitialCount{Property::AdInterstitial, UserData::AdInterstitial, UserData::SetAdInterstitial};
constexpr Counter RewardCount{Property::AdReward, UserData::AdReward, UserData::SetAdReward};
// Shared by the formats that have a counter: one rewarded show raises both the reward count and
// this one by 1.
constexpr Counter TotalCount{Property::AdTotal, UserData::AdTotal, UserData::SetAdTotal};

/// How one format is reported.
struct Tracking {
    // The tables below fill these by position, and all seven have the same type, so a swapped pair
    // would still compile and report under the wrong name.
    std::string_view load, loadSuccess, loadFailed, show, showSuccess, showFailed, showCompleted;
    /// Null when its ads are not counted.
    const Counter* counter = nullptr;
    // Which of its events name the unit before the placement.
    bool isUnitFirstOnSuccess = false;
    // Applies to both showCompleted and showFailed. It is apart from the flag for success because
    // interstitials put the placement first on success but the unit first on the outcome.
    bool isUnitFirstOnOutcome = false;
};

// Without the last three fields, the defaults hold: no counting, and the placement comes before
// the unit in each show event.
constexpr Tracking Banner{Keys::AdBannerLoad,         Keys::AdBannerLoadSuccess, Keys::AdBannerLoadFailed,
                          Keys::AdBannerShow,         Keys::AdBannerShowSuccess, Keys::AdBannerShowFailed,
                          Keys::AdBannerShowCompleted};
constexpr Tracking OpenAd{Keys::AdOpenAdLoad,         Keys::AdOpenAdLoadSuccess, Keys::AdOpenAdLoadFailed,
                          Keys::AdOpenAdShow,         Keys::AdOpenAdShowSuccess, Keys::AdOpenAdShowFailed,
                          Keys::AdOpenAdShowCompleted};
constexpr Tracking Interstitial{Keys::AdIntersLoad,
                                Keys::AdIntersLoadSuccess,
                                Keys::AdIntersLoadFailed,
                                Keys::AdIntersShow,
                                Keys::AdIntersShowSuccess,
                                Keys::AdIntersShowFailed,
                                Keys::AdIntersShowCompleted,
                                &InterstitialCount,
                                false,
                                true};
constexpr Tracking Rewarded{Keys::AdRewardLoad,
                            Keys::AdRewardLoadSuccess,
                            Keys::AdRewardLoadFailed,
                            Keys::AdRewardShow,
                            Keys::AdRewardShowSuccess,
                            Keys::AdRewardShowFailed,
                            Keys::AdRewardShowCompleted,
                            &RewardCount,
                            true,
                            true};

template <class... Args, class Handler>
void Listen(Event<Args...>& event, Handler handler)
{
    event.Add(Event<Args...>::Listener::Unbound(std::move(handler)));
}

// Puts the placement and unit first, in the order asked for, and appends the extra parameters
// after them.
void LogShowEvent(std::string_view eventName, const AdData& ad, bool isUnitFirst, const EventParams& more = {})
{
    EventParams parameters{{Keys::ParamAdPlacement, ad.Placement}, {Keys::ParamAdUnitName, ad.AdUnitId}};
    // Whole entries trade places, so each name stays with its value and only the order changes.
    if (isUnitFirst)
        std::swap(parameters[0], parameters[1]);
    parameters.insert(parameters.end(), more.begin(), more.end());
    LogEvent(eventName, parameters);
}

// Saves the new count and sends the same number as text: a stored 4 becomes 5, and the property
// becomes "5".
void Count(const Counter& counter)
{
    const int count = SaturatingAdd(counter.get(), 1);
    counter.set(count);
    AnalyticsManager::SetFirebaseProperty(counter.property, std::to_string(count));
}

void OnAdPaidEvent(const AdData& ad, const Data::AdPaid& paid)
{
    // Normalised for the comparison only; the report below sends the country code as it came.
    const std::string country = ToLower(Trim(paid.CountryCode));
    // Negative revenue is refused from anywhere, and revenue above 0.9 only for these two country
    // codes. So 0.95 is refused for "CN" but passes for "US", and exactly 0.9 passes for both. A
    // refused payment is logged as an error and never reaches LogAdRevenue.
    if (paid.Revenue < 0 || (paid.Revenue > 0.9 && (country == "cn" || country == "chn")))
        return SdkLogger::LogError(Format("Paid {0}: Revenue is invalid {1}", ad.AdUnitId, paid.Revenue));
    AnalyticsManager::LogAdRevenue(paid.Revenue, paid.CurrencyCode, paid.AdPlatform, ad.AdSourceName, ad.AdUnitId,
                                   EnumName(ad.AdType), ad.Placement, paid.CountryCode);
}

// The handlers capture the table by reference, so it must outlive the events. A temporary passed
// here would leave them dangling.
void TrackCommonEvents(AdsManagerCallbacks::Group& events, const Tracking& names)
{
    Listen(events.OnLoadEvent,
           [&names](const AdData& ad) { LogEvent(names.load, Keys::ParamAdUnitName, ad.AdUnitId); });
    Listen(events.OnLoadedEvent, [&names](const AdData& ad, float seconds) {
        LogEvent(names.loadSuccess, {{Keys::ParamAdUnitName, ad.AdUnitId},
                                     {Keys::ParamDuration, RoundTime(seconds)},
                                     {Keys::ParamAdSource, ad.AdSourceName}});
    });
    Listen(events.OnLoadedFailedEvent, [&names](const AdData& ad, float seconds, const std::string& message) {
        LogEvent(names.loadFailed, {{Keys::ParamAdUnitName, ad.AdUnitId},
                                    {Keys::ParamDuration, RoundTime(seconds)},
                                    {Keys::ParamMessage, message}});
    });
    Listen(events.OnDisplayEvent, [&names](const AdData& ad) { LogShowEvent(names.show, ad, false); });
    Listen(events.OnDisplayedEvent, [&names](const AdData& ad) {
        // Counting waits for the displayed event, so a show that was only requested adds nothing.
        // It also comes before the log call, so the user properties are already raised when the
        // show event is sent.
        if (names.counter) {
            Count(*names.counter);
            Count(TotalCount);
        }
        LogShowEvent(names.showSuccess, ad, names.isUnitFirstOnSuccess, {{Keys::ParamAdSource, ad.AdSourceName}});
        TiktokManager::LogAdImpression();
    });
    // Clicks have no name in the tables; this handler passes them to TiktokManager alone.
    Listen(events.OnClickedEvent, [](const AdData&) { TiktokManager::LogAdClick(); });
    Listen(events.OnPaidEvent, OnAdPaidEvent);
}

template <class Group>
void Track(Group& events, const Tracking& names)
{
    TrackCommonEvents(events, names);
    // The trailing pack accepts and ignores further arguments, so one handler fits groups whose
    // completed event carries more than the ad and the status.
    Listen(events.OnDisplayCompletedEvent, [&names](const AdData& ad, Data::AdShowStatus status, auto... /*earned*/) {
        LogShowEvent(names.showCompleted, ad, names.isUnitFirstOnOutcome, {{Keys::ParamStatus, status}});
    });
    // Decided at compile time, so a group that is not derived from FallibleGroup need not have
    // this event, and its showFailed name is never sent.
    if constexpr (std::derived_from<Group, AdsManagerCallbacks::FallibleGroup>) {
        Listen(events.OnDisplayFailedEvent, [&names](const AdData& ad, const std::string& message) {
            LogShowEvent(names.showFailed, ad, names.isUnitFirstOnOutcome,
                         {{Keys::ParamAdSource, ad.AdSourceName}, {Keys::ParamMessage, message}});
        });
    }
}

} // namespace

void Initialize(bool isBannerActive, bool isIntersActive, bool isRewardActive, bool isOpenAdActive, bool isNativeActive)
{
    if (isBannerActive)
        Track(AdsManagerCallbacks::Banner(), Banner);
    if (isIntersActive)
        Track(AdsManagerCallbacks::Interstitial(), Interstitial);
    if (isRewardActive)
        Track(AdsManagerCallbacks::Rewarded(), Rewarded);
    if (isOpenAdActive)
        Track(AdsManagerCallbacks::OpenAd(), OpenAd);
    // Native ads have no table and report nothing but revenue, through the same check as the
    // others.
    if (isNativeActive)
        Listen(AdsManagerCallbacks::Native().OnPaidEvent, OnAdPaidEvent);
}

int RoundTime(float seconds)
{
    // Rounds down, but lifts a short time to 1: 0.4 gives 1, 2.9 gives 2, and 0 or a negative time
    // gives 0. A very quick load therefore stays distinct from one without a time.
    return seconds > 0 ? std::max(FloorToInt(seconds), 1) : 0;
}

void LogEvent(std::string_view eventName, const EventParams& parameters, bool isParamHasNumber)
{
    AnalyticsManager::LogAdEvent(eventName, parameters, isParamHasNumber);
}

void LogEvent(std::string_view eventName, std::string_view paramName, const ParamValue& paramValue,
              bool isParamHasNumber)
{
    // Naming EventParams selects the overload above, which takes the list; the single pair becomes
    // a list of one.
    LogEvent(eventName, EventParams{{paramName, paramValue}}, isParamHasNumber);
}

} // namespace tapgrove::Pellux::AdsManagerTrackingEvent

/*
 * Builds the parameters of the game's analytics events and passes them to the SDK.
 */
#include "game/match/TrackingData.h"

#include "PelluxSDK/Scripts/Managers/AnalyticsManager.h"
#include "engine/platform/Prefs.h"

namespace tapgrove::TrackingData {

void LogUiClick(std::string_view buttonName)
{
    Pellux::AnalyticsManager::LogEvent(EventName::ui_click, Parameter::btn_name, std::string(buttonName));
}

void LogLevelEvent(std::string_view eventName, int wavesSpawned)
{
    // The level id is read from the preferences at each call, so the event carries whatever is
    // stored then.
    Pellux::AnalyticsManager::LogEvent(
        eventName, {{Parameter::level_id, Prefs::GetString(LevelIdPrefKey)}, {Parameter::wave_num, wavesSpawned}});
}

} // namespace tapgrove::TrackingData

#pragma once

#include <string_view>

/// The names of the game's analytics events and of their parameters.
namespace tapgrove::TrackingData {

namespace EventName {
inline constexpr const char* ui_click = "ui_click";
inline constexpr const char* level_start = "level_start";
inline constexpr const char* level_win = "level_win";
inline constexpr const char* level_lose = "level_lose";
} // namespace EventName

namespace Parameter {
inline constexpr const char* btn_name = "btn_name";
inline constexpr const char* level_id = "level_id";
inline constexpr const char* wave_num = "wave_num";
inline constexpr const char* location = "position";
} // namespace Parameter

/// The preference in which the weapon picker leaves the level id.
inline constexpr std::string_view LevelIdPrefKey = "level_id";

/// Sends "ui_click".
void LogUiClick(std::string_view buttonName);
/// Sends one of the "level_" events, with the stored level id.
void LogLevelEvent(std::string_view eventName, int wavesSpawned);

} // namespace tapgrove::TrackingData

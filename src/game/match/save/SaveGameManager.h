#pragma once

#include "game/match/save/SaveRecords.h"

#include <string_view>

namespace tapgrove {

class WeaponManager;

/// Keeps the one saved run: it writes the records and, on Continue, applies them a frame after their scene has loaded.
/// `SaveFormat.h` turns them into the text of the file and back.
class SaveGameManager {
public:
    using SerializableVector3 = tapgrove::SerializableVector3;
    using IdCount = tapgrove::IdCount;
    using HumanData = tapgrove::HumanData;
    using WaveData = tapgrove::WaveData;
    using WeaponData = tapgrove::WeaponData;
    using ShopData = tapgrove::ShopData;
    using ResourceData = tapgrove::ResourceData;
    using ClickData = tapgrove::ClickData;
    using SkillSaveData = tapgrove::SkillSaveData;
    using PotionSaveData = tapgrove::PotionSaveData;
    using EnhancementSaveData = tapgrove::EnhancementSaveData;
    using EnvironmentObjectState = tapgrove::EnvironmentObjectState;
    using EnvironmentData = tapgrove::EnvironmentData;
    using HumanState = tapgrove::HumanState;
    using GameSaveData = tapgrove::GameSaveData;

    /// What a save would hold now.
    static GameSaveData Capture();
    /// Replaces the file, unless the run's result is shown. A failure is logged and leaves the old file whole.
    static void SaveGame();
    static bool HasSave();
    static std::string GetLastSavedScene();

    /// Reads the file and keeps it for its scene. False when there is none, or, with an error logged, when it cannot
    /// be played.
    static bool TryQueueLoad();
    /// An empty name changes nothing.
    static void SetQueuedSceneName(std::string_view name);
    /// For a caller that will not load the scene after all.
    static void CancelQueuedLoad();
    /// From `TryQueueLoad` until the data is applied.
    static bool IsLoadPending();
    static void ApplyLoadedGame(const GameSaveData& data);
    /// Hands over a weapon record that was loaded before there was a weapon manager.
    static void ApplyPendingWeaponData(WeaponManager& manager);
};

} // namespace tapgrove

#pragma once

// The records of a saved run, with their fields in the order of the file.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tapgrove {

inline constexpr int SaveVersion = 2;

struct SerializableVector3 {
    float x = 0;
    float y = 0;
    float z = 0;
};

struct IdCount {
    std::string id;
    int count = 0;

    bool operator==(const IdCount&) const = default;
};

struct HumanData {
    /// Counted from 1.
    int currentRound = 0;
    int roundsCompleted = 0;
};

struct WaveData {
    int wavesSpawned = 0;
    int totalWaves = 0;
    bool isBossWaveActive = false;
    int currentWaveNumber = 0;
};

struct WeaponData {
    std::string selectedWeaponId;
    std::vector<std::string> unlockedWeaponIds;
};

struct ShopData {
    int coins = 0;
};

/// In the file, but never filled: the stockpile is not carried over.
struct ResourceData {
    int timber = 0;
    int metal = 0;
    int berry = 0;
};

struct ClickData {
    int remaining = 0;
    int nightRestore = 0;
    /// The cap.
    int initialClicks = 0;
    int baseInitialClicks = 0;
    int additionalClickCap = 0;
};

struct SkillSaveData {
    std::vector<IdCount> ownedSkills;
    std::vector<IdCount> inventorySkills;
    std::vector<std::string> purchasedSkills;
};

/// In the file, but never filled: potions are not carried over.
struct PotionSaveData {
    std::vector<IdCount> potions;
};

struct EnhancementSaveData {
    std::vector<std::string> acquiredEnhancements;
};

struct EnvironmentObjectState {
    std::string label;
    std::string type;
    SerializableVector3 position;
    /// Euler angles in degrees, of which only z turns anything.
    SerializableVector3 rotation;
    SerializableVector3 scale;
    int specialType = 0;
    int current = 0;
    int max = 0;
};

struct EnvironmentData {
    std::vector<EnvironmentObjectState> objects;
};

struct HumanState {
    std::string templateType;
    int templateIndex = -1;
    SerializableVector3 position;
    int hp = 0;
    int maxHp = 0;
    int armor = 0;
    /// Max HP and armor before the enhancement penalty.
    int baseMaxHp = 0;
    int baseArmor = 0;
    int penaltyApplied = 0;
    std::vector<std::string> traitTypes;

    // Only a boss has these, and they are left out of the file when empty.
    std::string bossTemplate;
    std::string bossNameKey;
    std::string bossName;
};

/// An absent record is written with its defaults; a record that the file lacks is absent.
struct GameSaveData {
    int saveVersion = SaveVersion;
    std::int64_t timestampUtc = 0;
    std::string lastScene;
    std::optional<HumanData> human;
    std::optional<WaveData> wave;
    std::optional<WeaponData> weapon;
    std::optional<ShopData> shop;
    std::optional<ResourceData> resources;
    std::optional<ClickData> click;
    std::optional<SkillSaveData> skills;
    std::optional<PotionSaveData> potions;
    std::optional<EnhancementSaveData> enhancements;
    std::optional<EnvironmentData> environment;
    std::vector<HumanState> humans;
};

} // namespace tapgrove

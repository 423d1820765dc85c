#pragma once

#include "engine/content/Assets.h"
#include "engine/scene/SceneObject.h"
#include "game/match/save/SaveRecords.h"
#include "game/match/world/SpawnInstanceTag.h"

namespace tapgrove {

class ResourceManager;
class SpriteRenderer;
class WaveManager;

/// Lays out the world: the camp and the resource nodes, at random and without overlap, or as a save has them.
class EnvironmentRandomSpawner : public Component {
public:
    struct SpawnEntry {
        static void Describe(Fields<SpawnEntry>& fields);

        /// Identifies the entry in saves.
        std::string label;
        /// Authored as "template". Its child "Placement Zone" gives the room it needs.
        Template<SceneObject> source;
        int count = 1;
        SpawnSpecialType specialType = SpawnSpecialType::None;
    };

    static void Describe(Fields<EnvironmentRandomSpawner>& fields);

    void OnCreate() override;

    void Randomize();
    EnvironmentData CaptureState() const;
    /// Data without objects changes nothing.
    void RestoreFromState(const EnvironmentData& data);

private:
    struct ZoneCircle {
        Vec2 center;
        float radius;
    };

    Rect Area() const;
    void Place(const SpawnEntry& entry, std::vector<ZoneCircle>& occupiedZones);
    SceneObject& Create(const SceneObject& source, Vec2 position, float rotation, Vec2 scale);
    void Adopt(SceneObject& instance, const std::string& label, SpawnSpecialType specialType);
    void ClearSpawned();
    const SpawnEntry* FindByLabel(std::string_view label) const;
    const SpawnEntry* FindFor(const EnvironmentObjectState& state) const;

    Ref<SpriteRenderer> spawnArea;
    int maxPlacementAttempts = 24;
    Ref<SceneObject> spawnParent;
    bool randomizeOnAwake = true;
    Ref<WaveManager> waveManager;
    Ref<ResourceManager> resourceManager;
    std::vector<SpawnEntry> entries;

    std::vector<Ref<SceneObject>> spawnedInstances;
};

} // namespace tapgrove

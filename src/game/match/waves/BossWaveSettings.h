#pragma once

#include "engine/content/Assets.h"
#include "engine/content/FieldList.h"
#include "engine/localization/LocalizedText.h"

#include <string>
#include <vector>

namespace tapgrove {

class HumanBase;
enum class BossTraitId;
struct BossWavePreset;

enum class BossHumanMode { RandomRoundTemplate, SpecificTemplate };
enum class BossTraitMode { None, RandomFromPool, ManualSelection };

/// One human of a boss wave: its template, stats, name and traits.
struct BossWaveSlot {
    static void Describe(Fields<BossWaveSlot>& fields);
    void Clamp();

    BossHumanMode humanMode = BossHumanMode::RandomRoundTemplate;
    Template<HumanBase> specificTemplate;
    BossTraitMode traitMode = BossTraitMode::RandomFromPool;
    int randomTraitCount = 1;
    std::vector<BossTraitId> manualTraits;
    bool overrideStats = false;
    int overrideMaxHP = 30;
    int overrideArmor = 0;
    std::string customName;
    LocalizedText customNameLocalized;
};

/// The boss wave that may close a round: its own slots, or those of presets drawn from a pool.
struct BossWaveSettings {
    static void Describe(Fields<BossWaveSettings>& fields);

    /// Pads or cuts the slots to `spawnCount`, which is at least 1, and clamps each.
    void Clamp();
    /// Null for an index out of range.
    const BossWaveSlot* GetSlot(int index);
    /// Draws `presetsToSample` different presets, whose slots then replace these.
    void ApplyPresetPool();
    /// The names of the applied presets, joined by " / ".
    std::string DisplayName() const;

    bool enabled = false;
    int spawnCount = 1;
    std::vector<BossWaveSlot> slots;
    std::vector<Asset<BossWavePreset>> presetPool;
    int presetsToSample = 0;

    /// The presets that filled the slots, in the order they were drawn.
    std::vector<const BossWavePreset*> appliedPresets;
};

/// A named boss, with its escort, that rounds can draw. Authored in `data/bosses/`.
struct BossWavePreset {
    static void Describe(Fields<BossWavePreset>& fields);

    std::string DisplayName() const { return localizedDisplayName.TextOr(displayName); }
    BossWaveSettings ToSettings() const;

    std::string displayName = "Boss";
    LocalizedText localizedDisplayName;
    int spawnCount = 1;
    std::vector<BossWaveSlot> slots;
};

} // namespace tapgrove

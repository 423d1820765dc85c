/*
 * Turns authored boss waves and presets into the list of slots that a round plays. Clamp brings
 * spawnCount and the slots to the same length, and GetSlot relies on that before it indexes.
 * ApplyPresetPool draws presets at random, converts each through BossWavePreset::ToSettings, and
 * puts their joined slots in place of the wave's own. It also records the presets drawn, from
 * which DisplayName later builds the boss's name.
 */
#include "game/match/waves/BossWaveSettings.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "game/units/humans/HumanBase.h"
#include "game/units/traits/BossTraitId.h"

namespace tapgrove {

void BossWaveSlot::Describe(Fields<BossWaveSlot>& fields)
{
    fields.Add("humanMode", &BossWaveSlot::humanMode);
    fields.Add("specificTemplate", &BossWaveSlot::specificTemplate);
    fields.Add("traitMode", &BossWaveSlot::traitMode);
    fields.Add("randomTraitCount", &BossWaveSlot::randomTraitCount);
    fields.Add("manualTraits", &BossWaveSlot::manualTraits);
    fields.Add("overrideStats", &BossWaveSlot::overrideStats);
    fields.Add("overrideMaxHP", &BossWaveSlot::overrideMaxHP);
    fields.Add("overrideArmor", &BossWaveSlot::overrideArmor);
    fields.Add("customName", &BossWaveSlot::customName);
    fields.Add("customNameLocalized", &BossWaveSlot::customNameLocalized);
}

void BossWaveSlot::Clamp()
{
    randomTraitCount = std::max(0, randomTraitCount);
    overrideMaxHP = std::max(1, overrideMaxHP);
    overrideArmor = std::max(0, overrideArmor);
}

void BossWaveSettings::Describe(Fields<BossWaveSettings>& fields)
{
    fields.Add("enabled", &BossWaveSettings::enabled);
    fields.Add("spawnCount", &BossWaveSettings::spawnCount);
    fields.Add("slots", &BossWaveSettings::slots);
    fields.Add("presetPool", &BossWaveSettings::presetPool);
    fields.Add("presetsToSample", &BossWaveSettings::presetsToSample);
}

void BossWaveSettings::Clamp()
{
    spawnCount = std::max(1, spawnCount);
    // A spawnCount of 3 with one authored slot gains two default slots, each a random template
    // with one random trait; surplus slots are dropped from the end.
    slots.resize(spawnCount);
    for (BossWaveSlot& slot : slots)
        slot.Clamp();
}

const BossWaveSlot* BossWaveSettings::GetSlot(int index)
{
    // Clamping first makes slots as long as spawnCount, so the range test below also bounds the
    // vector.
    Clamp();
    return index >= 0 && index < spawnCount ? &slots[index] : nullptr;
}

void BossWaveSettings::ApplyPresetPool()
{
    std::vector<Asset<BossWavePreset>> candidates = presetPool;
    std::erase(candidates, nullptr);

    appliedPresets.clear();
    std::vector<BossWaveSlot> joined;
    while (!candidates.empty() && std::ssize(appliedPresets) < presetsToSample) {
        const auto drawn = candidates.begin() + std::ptrdiff_t(Random::Rules().Index(candidates.size()));
        const BossWaveSettings preset = (*drawn)->ToSettings();
        joined.insert(joined.end(), preset.slots.begin(), preset.slots.end());
        // The pointer is taken before the erase, which invalidates drawn and keeps this candidate
        // from being picked again.
        appliedPresets.push_back(drawn->get());
        candidates.erase(drawn);
    }
    // Clamp gives each preset at least one slot, so this is empty just when nothing was drawn, and
    // the wave then keeps its own slots. Presets of 1 and 3 slots make a spawnCount of 4.
    if (joined.empty())
        return;
    slots = std::move(joined);
    spawnCount = static_cast<int>(slots.size());
}

std::string BossWaveSettings::DisplayName() const
{
    std::vector<std::string> names;
    for (const BossWavePreset* preset : appliedPresets) {
        if (std::string name = preset->DisplayName(); !IsBlank(name))
            names.push_back(std::move(name));
    }
    return Join(names, " / ");
}

void BossWavePreset::Describe(Fields<BossWavePreset>& fields)
{
    fields.Add("displayName", &BossWavePreset::displayName);
    fields.Add("localizedDisplayName", &BossWavePreset::localizedDisplayName);
    fields.Add("spawnCount", &BossWavePreset::spawnCount);
    fields.Add("slots", &BossWavePreset::slots);
}

BossWaveSettings BossWavePreset::ToSettings() const
{
    BossWaveSettings settings{.spawnCount = spawnCount, .slots = slots, .appliedPresets = {this}};
    settings.Clamp();
    return settings;
}

} // namespace tapgrove

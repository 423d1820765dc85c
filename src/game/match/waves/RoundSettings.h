#pragma once

#include "game/match/waves/BossWaveSettings.h"

namespace tapgrove {

/// One round (chapter) of a run: its waves, its trait odds, and what it adds to every human from here on.
struct RoundSettings {
    static void Describe(Fields<RoundSettings>& fields);

    std::string name = "Round";
    std::vector<int> waveSizes{1, 1, 2, 2, 3};
    /// The waves that a shop follows, counted from 1. A round without a boss must list its last wave.
    std::vector<int> shopWaveIndices{2, 4, 5};
    /// The weight of a human having no trait, one trait, and so on.
    std::vector<float> traitCountWeights{0, 100};
    int maxTraitsPerHuman = 1;
    int roundMaxHPBonus = 0;
    int roundArmorBonus = 0;
    BossWaveSettings bossWave;
};

} // namespace tapgrove

/*
 * Weighted choice by rarity: a candidate's rarity gives its weight, and one index is drawn from
 * the random source of the rules. The weights are relative and need not add up to 1.
 */
#include "game/progression/catalogue/Draws.h"

#include "engine/content/Fields.h"

#include <numeric>

namespace tapgrove {

void RarityWeights::Describe(Fields<RarityWeights>& fields)
{
    // `weightless` is not among the fields, so authored data cannot change it.
    fields.Add("commonWeight", &RarityWeights::commonWeight);
    fields.Add("rareWeight", &RarityWeights::rareWeight);
    fields.Add("epicWeight", &RarityWeights::epicWeight);
    fields.Add("legendaryWeight", &RarityWeights::legendaryWeight);
}

void RarityWeights::ClampOrReset(const RarityWeights& defaults)
{
    for (float* weight : {&commonWeight, &rareWeight, &epicWeight, &legendaryWeight})
        *weight = std::max(0.0f, *weight);
    // Tested after the clamping: -1, 0, 0, 0 brings back the defaults, while -1, 2, 0, 0 stays as
    // 0, 2, 0, 0.
    if (commonWeight + rareWeight + epicWeight + legendaryWeight <= 0)
        *this = defaults;
}

float RarityWeights::Of(Rarity rarity) const
{
    switch (rarity) {
    case Rarity::Rare:
        return rareWeight;
    case Rarity::Epic:
        return epicWeight;
    case Rarity::Legendary:
        return legendaryWeight;
    default:
        return commonWeight;
    }
}

std::size_t RarityWeights::PickByWeight(const std::vector<float>& weights) const
{
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    if (total <= 0 && weightless == Weightless::Any)
        return Random::Rules().Index(weights.size());
    return Random::Rules().WeightedIndex(weights);
}

} // namespace tapgrove

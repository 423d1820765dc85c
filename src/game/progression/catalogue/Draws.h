#pragma once

#include "engine/content/FieldList.h"
#include "engine/core/Random.h"
#include "game/progression/catalogue/Offer.h"

#include <algorithm>
#include <vector>

namespace tapgrove {

/// Leaves `count` of the items (all, if there are no more), chosen uniformly and in random order: a partial shuffle.
template <class T>
void KeepRandom(std::vector<T>& items, int count)
{
    const std::size_t kept = std::min(items.size(), static_cast<std::size_t>(std::max(0, count)));
    for (std::size_t i = 0; i < kept; ++i)
        std::swap(items[i], items[i + Random::Rules().Index(items.size() - i)]);
    items.resize(kept);
}

/// How likely each rarity is to be offered, and the draw that follows from it.
class RarityWeights {
public:
    /// What is drawn from a pool in which nothing has any weight.
    enum class Weightless { First, Any };

    RarityWeights(float common, float rare, float epic, float legendary, Weightless weightless)
        : commonWeight(common), rareWeight(rare), epicWeight(epic), legendaryWeight(legendary), weightless(weightless)
    {}

    static void Describe(Fields<RarityWeights>& fields);
    /// Negative weights become 0, and when none is left above 0 all return to `defaults`.
    void ClampOrReset(const RarityWeights& defaults);

    float Of(Rarity rarity) const;

    /// The place of one pick in a pool that is not empty.
    template <class Definition>
    std::size_t Pick(const std::vector<const Definition*>& pool) const
    {
        std::vector<float> weights;
        weights.reserve(pool.size());
        weights.reserve(pool.size());
        for (const Definition* definition : pool)
            weights.push_back(Of(definition->rarity));
        return PickByWeight(weights);
    }

    /// Up to `count` picks, none twice.
    template <class Definition>
    std::vector<const Definition*> Draw(std::vector<const Definition*> pool, int count) const
    {
        std::vector<const Definition*> picks;
        while (std::ssize(picks) < count && !pool.empty()) {
            const auto pick = pool.begin() + static_cast<std::ptrdiff_t>(Pick(pool));
            picks.push_back(*pick);
            pool.erase(pick);
        }
        return picks;
    }

private:
    std::size_t PickByWeight(const std::vector<float>& weights) const;

    float commonWeight;
    float rareWeight;
    float epicWeight;
    float legendaryWeight;
    Weightless weightless;
};

} // namespace tapgrove

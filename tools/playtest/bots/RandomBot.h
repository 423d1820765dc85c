#pragma once

#include "engine/core/Random.h"
#include "playtest/bots/Bot.h"

namespace tapgrove {

/// Plays without reading: spends its clicks on anybody, drinks potions on a whim, and buys whatever its finger lands
/// on.
class RandomBot : public Bot {
public:
    RandomBot(Driver& driver, std::uint64_t seed) : Bot(driver), random(~seed) {}

private:
    void TakeGift() override;
    bool Fight(const View& view) override;
    bool Trade(const View& view) override;
    void TakeReward() override;

    template <class T>
    T AnyOf(const std::vector<T>& items)
    {
        return items.at(random.Index(items.size()));
    }

    /// Its own, so that its whims do not shift the game's draws.
    RandomStream random;
};

} // namespace tapgrove

#pragma once

#include "engine/render/Sprite.h"

#include <string>

namespace tapgrove {

enum class Rarity { Common, Rare, Epic, Legendary };

/// What a card shows of a skill, a potion or an enhancement: a value that is copied into offers and bars.
template <class Id>
struct Offer {
    Id id{};
    std::string name;
    std::string description;
    /// Before the shop's discount. Like `sellPrice`, never negative.
    int cost = 0;
    Rarity rarity = Rarity::Common;
    int sellPrice = 0;
    Sprite cardArt;
};

/// Spends an offer's cost, less the shop's discount. False, and it is logged, when the coins do not suffice.
bool TryPayForOffer(int cost);

} // namespace tapgrove

/*
 * Sets Worker up for minerals, with nodes tagged Mineral and a default strike of 1; the mining
 * damage is simply Worker's strike amount.
 */
#pragma once

#include "game/units/humans/Worker.h"

namespace tapgrove {

/// Breaks minerals and carries metal home.
class Miner : public Worker {
public:
    static void Describe(Fields<Miner>& fields);

    Miner() : Worker(ResourceCategory::Mineral, {"Mineral", 1}) {}

    int GetMiningDamage() const { return StrikeAmount(); }
    void SetMiningDamage(int value) { SetStrikeAmount(value); }
    void AddMiningDamage(int amount) { AddStrikeAmount(amount); }

private:
    void PlayStrikeSound() const override;
};

} // namespace tapgrove

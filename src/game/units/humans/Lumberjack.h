/*
 * Sets Worker up for timber, with nodes tagged Tree and a default strike of 2; the chop damage is
 * simply Worker's strike amount.
 */
#pragma once

#include "game/units/humans/Worker.h"

namespace tapgrove {

/// Chops trees and carries timber home.
class Lumberjack : public Worker {
public:
    static void Describe(Fields<Lumberjack>& fields);

    Lumberjack() : Worker(ResourceCategory::Timber, {"Tree", 2}) {}

    int GetChopDamage() const { return StrikeAmount(); }
    void SetChopDamage(int value) { SetStrikeAmount(value); }
    void AddChopDamage(int amount) { AddStrikeAmount(amount); }

private:
    void PlayStrikeSound() const override;
};

} // namespace tapgrove

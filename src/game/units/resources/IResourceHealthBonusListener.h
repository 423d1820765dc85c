#pragma once

#include "engine/scene/Component.h"
#include "game/units/resources/ResourceCategory.h"

namespace tapgrove {

/// A resource as the skill engine sees it. It is a component, so that it can be kept in a `Ref`.
class IResourceHealthBonusListener : public Component {
public:
    /// Damaged, but not used up.
    virtual bool CanReceiveResourceHealing() const = 0;
    virtual float ResourceHealthFraction() const = 0;
    virtual ResourceCategory Category() const = 0;

    /// Replaces the bonus in force. A rise is also healed.
    virtual void ApplyResourceHealthBonus(int bonus) = 0;
    /// Sets part of the bonus aside for a while; a negative amount brings it back. Its return heals nothing, and only
    /// gives back the health that did not fit without it.
    virtual void SuspendResourceHealthBonus(int amount) = 0;
    /// Gives the amount healed.
    virtual int HealResource(int amount) = 0;
    /// Raises the maximum alone.
    virtual void IncreaseCapacity(int amount) = 0;
};

} // namespace tapgrove

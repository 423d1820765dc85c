#pragma once

#include "engine/core/Format.h"
#include "game/progression/catalogue/RuntimeContext.h"

namespace tapgrove {

struct PotionDefinition;

using PotionRuntimeContext = RuntimeContext<PotionManager, PotionDefinition>;

/// The authored effect of a kind of potion.
class PotionEffect {
public:
    virtual ~PotionEffect() = default;

    /// The first potion of this kind came.
    virtual void OnRegistered(const PotionRuntimeContext&) const {}
    /// The last one left.
    virtual void OnUnregistered(const PotionRuntimeContext&) const {}
    virtual void Consume(const PotionRuntimeContext& context) const = 0;
    /// The card's text.
    virtual std::string GetDescription(const PotionRuntimeContext& context, int stackCount) const;
};

/// Lets authored data name the effects.
void RegisterPotionEffects();

} // namespace tapgrove

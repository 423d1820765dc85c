#pragma once

namespace tapgrove {

/// Each lets authored data name the effects of one subject; nothing else needs their classes.
void RegisterDamageEffects();
void RegisterBudgetEffects();
void RegisterLandEffects();
void RegisterHindranceEffects();

} // namespace tapgrove

#pragma once

namespace tapgrove {

/// Adds the classes and load hooks of skills, potions, enhancements, weapons and the shop.
void RegisterProgressionTypes();

} // namespace tapgrove

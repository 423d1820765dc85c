#pragma once

namespace tapgrove {

/// Adds the managers and the effects of skills, potions and enhancements, and their load hook.
void RegisterCatalogueTypes();

} // namespace tapgrove

#pragma once

namespace tapgrove {

/// Lets authored data name the engine's components.
void RegisterEngineTypes();

} // namespace tapgrove

#pragma once

namespace tapgrove {

/// Adds the classes and load hooks of the humans, their traits and the resources.
void RegisterUnitsTypes();

} // namespace tapgrove

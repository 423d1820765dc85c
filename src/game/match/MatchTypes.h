#pragma once

namespace tapgrove {

/// Adds the classes and load hooks of the run: its turns, waves, clicks and save.
void RegisterMatchTypes();

} // namespace tapgrove

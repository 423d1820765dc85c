#pragma once

namespace tapgrove {

/// Adds the classes and load hooks of panels, banners, effects and sound.
void RegisterPresentationTypes();

} // namespace tapgrove

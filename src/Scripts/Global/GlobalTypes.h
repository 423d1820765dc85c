#pragma once

namespace tapgrove {

/// Lets authored data name the splash controller and the app shell.
void RegisterGlobalTypes();

} // namespace tapgrove

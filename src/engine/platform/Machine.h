#pragma once

#include <string>

namespace tapgrove {

/// A text that tells this machine from others; empty where the system has none. Hash it before it goes anywhere.
std::string MachineId();

} // namespace tapgrove

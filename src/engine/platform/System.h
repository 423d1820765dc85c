#pragma once

#include <string>
#include <vector>

/// What a desktop needs from its operating system beyond SDL.
namespace tapgrove::System {

/// Starts a program from the search path, with no shell, and does not wait for it. False when it cannot be started.
bool Launch(std::vector<std::string> arguments);

/// Some interface other than the loopback is up and has an address.
bool HasNetwork();

/// Left to itself, the allocator keeps room for twice the largest picture that was ever rasterised.
void ReturnLargeBlocksWhenFreed();

} // namespace tapgrove::System

#pragma once

/// Steps that run once, in the order they were added, before the first scene is loaded. A layer adds its own where
/// it registers its types.
namespace tapgrove::LoadHooks {

void Add(void (*hook)());
/// For the engine, and for a test that loads no scene.
void Run();

} // namespace tapgrove::LoadHooks

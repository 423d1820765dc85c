#pragma once

namespace tapgrove::Pellux {

/// Lets authored data name the SDK's ad components.
void RegisterAdTypes();

} // namespace tapgrove::Pellux

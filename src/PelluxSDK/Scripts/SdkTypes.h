#pragma once

namespace tapgrove::Pellux {

/// Lets authored data name the SDK's managers and popups.
void RegisterSdkTypes();

} // namespace tapgrove::Pellux

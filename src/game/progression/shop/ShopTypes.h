#pragma once

namespace tapgrove {

/// Adds the classes of the shop, the reward panels, the offer cards and the two card bars.
void RegisterShopTypes();

} // namespace tapgrove

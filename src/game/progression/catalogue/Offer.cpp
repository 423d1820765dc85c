/*
 * Payment for an offer through the shop, which counts as made when there is no shop or no cost.
 */
#include "game/progression/catalogue/Offer.h"

#include "engine/core/Log.h"
#include "game/progression/shop/ShopManager.h"

namespace tapgrove {

bool TryPayForOffer(int cost)
{
    const auto wallet = ShopManager::Instance();
    if (!wallet || cost <= 0 || wallet->TrySpend(cost, true))
        return true;
    Log::Info("your coin is not enough");
    return false;
}

} // namespace tapgrove

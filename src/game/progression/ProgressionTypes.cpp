/*
 * Registers the four weapon components itself, then hands over to the catalogue's and the shop's
 * own registration functions, so that one call covers all three groups.
 */
#include "game/progression/ProgressionTypes.h"

#include "engine/content/Types.h"
#include "game/progression/catalogue/CatalogueTypes.h"
#include "game/progression/shop/ShopTypes.h"
#include "game/progression/weapons/WeaponManager.h"
#include "game/progression/weapons/WeaponManagerSpawner.h"
#include "game/progression/weapons/WeaponSelectionPanel.h"

namespace tapgrove {

void RegisterProgressionTypes()
{
    Types::AddComponents<WeaponManager, WeaponManagerSpawner, WeaponSelectionPanel, WeaponOptionWidget>();
    RegisterCatalogueTypes();
    RegisterShopTypes();
}

} // namespace tapgrove

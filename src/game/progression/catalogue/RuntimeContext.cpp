/*
 * Looks up the managers at the moment of each call and keeps none of them, so a context that
 * outlives its call still asks for the current instance. Because the bodies stand here, the header
 * gets by with forward declarations, and effects that include it do not depend on the managers'
 * own headers.
 */
#include "game/progression/catalogue/RuntimeContext.h"

#include "game/match/input/ClickManager.h"
#include "game/match/run/HumanManager.h"
#include "game/progression/potions/PotionManager.h"
#include "game/progression/shop/ShopManager.h"
#include "game/progression/skills/SkillManager.h"
#include "game/units/camp/ResourceManager.h"
#include "game/units/traits/TraitManager.h"

namespace tapgrove {

Ref<ClickManager> ManagerViews::GetClickManager()
{
    return ClickManager::Instance();
}

Ref<HumanManager> ManagerViews::GetHumanManager()
{
    return HumanManager::Instance();
}

Ref<PotionManager> ManagerViews::GetPotionManager()
{
    return PotionManager::Instance();
}

Ref<ResourceManager> ManagerViews::GetResourceManager()
{
    return ResourceManager::Instance();
}

Ref<ShopManager> ManagerViews::GetShopManager()
{
    return ShopManager::Instance();
}

Ref<SkillManager> ManagerViews::GetSkillManager()
{
    return SkillManager::Instance();
}

Ref<TraitManager> ManagerViews::GetTraitManager()
{
    return TraitManager::Instance();
}

} // namespace tapgrove

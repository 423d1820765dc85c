#pragma once

#include "engine/core/Ref.h"

namespace tapgrove {

class ClickManager;
class HumanManager;
class PotionManager;
class ResourceManager;
class ShopManager;
class SkillManager;
class TraitManager;

/// The managers that an effect may act on, as they now stand. Any may be absent.
struct ManagerViews {
    static Ref<ClickManager> GetClickManager();
    static Ref<HumanManager> GetHumanManager();
    static Ref<PotionManager> GetPotionManager();
    static Ref<ResourceManager> GetResourceManager();
    static Ref<ShopManager> GetShopManager();
    static Ref<SkillManager> GetSkillManager();
    static Ref<TraitManager> GetTraitManager();
};

/// What an effect is handed with each call. It is made for the call, and not to be kept.
template <class Manager, class Definition>
struct RuntimeContext : ManagerViews {
    RuntimeContext(Manager& manager, const Definition& definition) : manager(manager), definition(definition) {}

    Manager& manager;
    const Definition& definition;
};

} // namespace tapgrove

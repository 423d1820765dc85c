/*
 * One call registers the component types of skills, potions and enhancements, then the effect
 * kinds that authored data can name, and last a hook on scene loading.
 */
#include "game/progression/catalogue/CatalogueTypes.h"

#include "engine/LoadHooks.h"
#include "engine/content/Types.h"
#include "game/progression/enhancements/EnhancementManager.h"
#include "game/progression/enhancements/PotionInventoryCapacityEnhanceBehaviour.h"
#include "game/progression/potions/PotionManager.h"
#include "game/progression/skills/ClickDamageStatsPanel.h"
#include "game/progression/skills/SkillManager.h"
#include "game/progression/skills/effects/SkillEffects.h"

namespace tapgrove {

void RegisterCatalogueTypes()
{
    Types::AddComponents<SkillManager, ClickDamageStatsPanel, PotionManager, EnhancementManager>();
    RegisterDamageEffects();
    RegisterBudgetEffects();
    RegisterLandEffects();
    RegisterHindranceEffects();
    RegisterPotionEffects();
    RegisterEnhancementEffects();
    // The extra potion slots are held outside the scene's own objects, so a reset has to be hooked
    // to the load.
    LoadHooks::Add(PotionInventoryCapacityEnhanceBehaviour::ResetStaticsBeforeSceneLoad);
}

} // namespace tapgrove

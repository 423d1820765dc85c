/*
 * Makes the components of the humans, their overlays, the resources and the camp known to the
 * engine's type registry, and adds one load hook. It keeps no state of its own, and the includes
 * are there because the registration templates need the full classes.
 */
#include "game/units/UnitsTypes.h"

#include "engine/LoadHooks.h"
#include "engine/content/Types.h"
#include "game/units/camp/HouseStructure.h"
#include "game/units/camp/ResourceManager.h"
#include "game/units/camp/TimberUI.h"
#include "game/units/humans/BerryPicker.h"
#include "game/units/humans/HumanShadowFollower.h"
#include "game/units/humans/HumanSkeletonAnimationManager.h"
#include "game/units/humans/Lumberjack.h"
#include "game/units/humans/Miner.h"
#include "game/units/overlays/HumanHealthUIBinder.h"
#include "game/units/overlays/HumanHealthUIProvider.h"
#include "game/units/overlays/HumanThoughtBubble.h"
#include "game/units/overlays/HumanThoughtBubbleUIBinder.h"
#include "game/units/overlays/HumanThoughtBubbleUIProvider.h"
#include "game/units/overlays/ResourceHealthUIProvider.h"
#include "game/units/resources/BerryBush.h"
#include "game/units/resources/Mineral.h"
#include "game/units/resources/ResourceRetaskManager.h"
#include "game/units/resources/ResourceShieldController.h"
#include "game/units/resources/ResourceTree.h"
#include "game/units/resources/ResourceWorkerLink.h"
#include "game/units/traits/TraitContainer.h"
#include "game/units/traits/TraitManager.h"

namespace tapgrove {

void RegisterUnitsTypes()
{
    // The split into three calls is by subject alone: humans and traits, then overlays, then
    // resources and camp. A new component needs its header above and its name in one of the lists.
    Types::AddComponents<HumanBase, Lumberjack, Miner, BerryPicker, HumanSkeletonAnimationManager, HumanShadowFollower,
                         TraitContainer, TraitManager>();
    Types::AddComponents<HumanHealthUIBinder, HumanHealthUIProvider, ResourceHealthUIProvider, HumanThoughtBubble,
                         HumanThoughtBubbleUIBinder, HumanThoughtBubbleUIProvider>();
    Types::AddComponents<ResourceTree, Mineral, BerryBush, ResourceShieldController, ResourceWorkerLink,
                         ResourceManager, HouseStructure, TimberUI>();
    // The function is handed over here, not called. The retask manager is in none of the lists
    // above; this hook is what sees to it that one exists.
    LoadHooks::Add(ResourceRetaskManager::EnsureExists);
}

} // namespace tapgrove

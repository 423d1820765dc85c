/*
 * Gives a resource node a health bar in manual mode and passes it the node's numbers every late
 * update. Repeating them is cheap, since the bar ignores numbers it already shows. A bar kept
 * through a disable is used again on enabling.
 */
#include "game/units/overlays/ResourceHealthUIProvider.h"

#include "engine/content/Fields.h"
#include "game/units/overlays/HumanHealthUIBinder.h"
#include "game/units/resources/ResourceNode.h"

namespace tapgrove {
namespace {

using OffsetType = HumanHealthUIBinder::ResourceWorldOffsetType;

OffsetType OffsetTypeOf(const ResourceNode* node)
{
    // Indexed by the category's value, so the order must match it: category 1 gives `Mineral`.
    // Without a node the bar keeps its authored offset.
    constexpr OffsetType ByCategory[] = {OffsetType::ResourceTree, OffsetType::Mineral, OffsetType::BerryBush};
    return node ? ByCategory[static_cast<int>(node->Category())] : OffsetType::Default;
}

} // namespace

void ResourceHealthUIProvider::Describe(Fields<ResourceHealthUIProvider>& fields)
{
    fields.Include<OverlayProvider>();
    fields.Add("uiTemplate", &ResourceHealthUIProvider::uiTemplate);
    fields.Add("destroyUIOnDisable", &ResourceHealthUIProvider::destroyUIOnDisable);
}

void ResourceHealthUIProvider::OnEnable()
{
    if (Overlay())
        return;
    if (!uiTemplate) {
        Warn("has no health bar template.");
    } else if (HumanHealthUIBinder* bar = CreateOverlay(*uiTemplate)) {
        // Chosen before `InitializeManual`, which positions the bar at once.
        bar->ApplyResourceWorldOffset(OffsetTypeOf(Owner().Get<ResourceNode>()));
        bar->InitializeManual(&Owner());
        // Filled now, so the bar does not show its template's values until the next late update.
        FillBar();
    }
}

void ResourceHealthUIProvider::OnDisable()
{
    if (destroyUIOnDisable)
        RemoveOverlay();
}

void ResourceHealthUIProvider::FillBar() const
{
    if (!Overlay())
        return;
    const auto* node = Owner().Get<ResourceNode>();
    // Without a node this gives 0 of 1, an empty bar. An armor of 0 hides the badge.
    Overlay()->As<HumanHealthUIBinder>()->SetManualStats(node ? node->CurrentHealth() : 0, node ? node->MaxHealth() : 1,
                                                         0);
}

} // namespace tapgrove

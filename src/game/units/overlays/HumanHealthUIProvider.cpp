/*
 * Creates a health bar for the human on the same object and ties it to enabling and disabling. The
 * first bar comes from `OnStart`; `OnEnable` makes one only after an earlier success. A bar kept
 * through a disable is found again and not doubled.
 */
#include "game/units/overlays/HumanHealthUIProvider.h"

#include "engine/content/Fields.h"
#include "game/units/humans/HumanBase.h"
#include "game/units/overlays/HumanHealthUIBinder.h"

namespace tapgrove {

void HumanHealthUIProvider::Describe(Fields<HumanHealthUIProvider>& fields)
{
    fields.Include<OverlayProvider>();
    fields.Add("uiTemplate", &HumanHealthUIProvider::uiTemplate);
    fields.Add("destroyUIOnDeath", &HumanHealthUIProvider::destroyUIOnDeath);
}

void HumanHealthUIProvider::OnEnable()
{
    if (initialized)
        CreateBar();
}

void HumanHealthUIProvider::OnDisable()
{
    if (destroyUIOnDeath)
        RemoveOverlay();
}

void HumanHealthUIProvider::SetVisible(bool visible) const
{
    // The choice is stored in the bar, so one created later starts out visible.
    if (Overlay())
        Overlay()->SetVisible(visible);
}

void HumanHealthUIProvider::CreateBar()
{
    auto* human = Owner().Get<HumanBase>();
    if (Overlay() || !human)
        return;
    if (!uiTemplate) {
        Warn("is missing its template reference.");
    } else if (HumanHealthUIBinder* bar = CreateOverlay(*uiTemplate)) {
        // The offset goes in before `Initialize`, which positions the bar at once.
        bar->ApplyHumanWorldOffset(human->Profession());
        bar->Initialize(human);
        // Set only once a bar exists, so after a failed start enabling does not try again.
        initialized = true;
    }
}

} // namespace tapgrove

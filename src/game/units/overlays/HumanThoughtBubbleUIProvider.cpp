/*
 * Creates the on-screen anchor for a human's thought bubbles and hands it to `HumanThoughtBubble`.
 * Both `OnEnable` and `OnStart` ask for it, and the second request does nothing if the first
 * succeeded.
 */
#include "game/units/overlays/HumanThoughtBubbleUIProvider.h"

#include "engine/content/Fields.h"
#include "game/units/humans/HumanBase.h"
#include "game/units/overlays/HumanThoughtBubble.h"
#include "game/units/overlays/HumanThoughtBubbleUIBinder.h"

namespace tapgrove {

void HumanThoughtBubbleUIProvider::Describe(Fields<HumanThoughtBubbleUIProvider>& fields)
{
    using Self = HumanThoughtBubbleUIProvider;
    fields.Include<OverlayProvider>();
    fields.Add("binderTemplate", &Self::binderTemplate);
    fields.Add("fallbackCanvasName", &Self::fallbackCanvasName);
    fields.Add("thoughtBubble", &Self::thoughtBubble);
}

void HumanThoughtBubbleUIProvider::OnCreate()
{
    if (!thoughtBubble)
        thoughtBubble = Owner().GetInChildren<HumanThoughtBubble>();
}

void HumanThoughtBubbleUIProvider::OnDisable()
{
    // Detached before the overlay goes, so that later bubbles are not parented to a destroyed
    // object.
    if (thoughtBubble)
        thoughtBubble->SetUIBinder(nullptr);
    RemoveOverlay();
}

void HumanThoughtBubbleUIProvider::CreateBinder()
{
    if (Overlay() || !binderTemplate || !thoughtBubble)
        return;
    if (HumanThoughtBubbleUIBinder* binder = CreateOverlay(*binderTemplate, "canvas", fallbackCanvasName)) {
        binder->ApplyHumanWorldOffset(thoughtBubble->ResolveOwnerProfession());
        // Both offsets must be in place before `Initialize` positions the binder. With the default
        // values, 1.4 and 1.2 add up to 2.6 units above the human.
        binder->customOffset = thoughtBubble->LocalOffset();
        binder->Initialize(Owner().Get<HumanBase>());
        thoughtBubble->SetUIBinder(binder);
    }
}

} // namespace tapgrove

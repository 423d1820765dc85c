/*
 * Keeps a place on the canvas above a human, under which thought bubbles are parented.
 */
#include "game/units/overlays/HumanThoughtBubbleUIBinder.h"

#include "engine/content/Fields.h"
#include "game/units/humans/HumanBase.h"

namespace tapgrove {

void HumanThoughtBubbleUIBinder::Describe(Fields<HumanThoughtBubbleUIBinder>& fields)
{
    fields.Include<OverlayBinder>();
    fields.Add("contentRoot", &HumanThoughtBubbleUIBinder::contentRoot);
}

void HumanThoughtBubbleUIBinder::OnCreate()
{
    // Its provider has already chosen the canvas.
    if (!worldCanvasRoot)
        worldCanvasRoot = Owner().Parent();
    // With `worldCanvasRoot` filled in, the base neither searches by name nor moves the object to
    // another parent.
    OverlayBinder::OnCreate();
}

void HumanThoughtBubbleUIBinder::Initialize(HumanBase* human, Camera* camera)
{
    // A null human leaves nothing to follow, so the next late update destroys this object.
    Follow(human ? &human->Owner() : nullptr, camera);
}

SceneObject& HumanThoughtBubbleUIBinder::ContentRoot() const
{
    return contentRoot ? *contentRoot : Owner();
}

} // namespace tapgrove

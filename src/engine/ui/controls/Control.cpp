/*
 * Works out afresh on each call whether a control may act, so changed flags or groups count at
 * once.
 */
#include "engine/ui/controls/Control.h"

#include "engine/content/Fields.h"
#include "engine/ui/CanvasGroup.h"

namespace tapgrove {

void Control::Describe(Fields<Control>& fields)
{
    fields.Add("interactable", &Control::interactable);
}

bool Control::CanInteract() const
{
    return interactable && IsActiveAndEnabled() && CanvasGroup::IsInteractableAt(Owner());
}

} // namespace tapgrove

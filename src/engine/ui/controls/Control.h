#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace tapgrove {

/// Something that the player operates. One that is not interactable still catches the pointer, and does nothing.
class Control : public Component {
public:
    static void Describe(Fields<Control>& fields);

    /// The control's own flag.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// It is active, enabled and interactable, and so are the canvas groups above it.
    bool CanInteract() const;

private:
    bool interactable = true;
};

} // namespace tapgrove

#pragma once

#include "engine/content/AuthoredCall.h"
#include "engine/core/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/Control.h"

#include <vector>

namespace tapgrove {

/// Something to tap. It swells when hovered, sinks when pressed and greys when disabled, all of it only in how it is
/// drawn: the colours and scales of its objects stay the game's to set.
class Button : public Control, public ClickHandler {
public:
    /// How the button's state changes its drawing.
    struct Look {
        /// Multiplies the target graphic's colour.
        Color targetTint;
        /// These two apply to the button's object and all below it.
        Color tint;
        float scale = 1;
    };

    static void Describe(Fields<Button>& fields);

    void OnEnable() override;
    void OnLateUpdate() override;
    void OnPointerClick(const PointerEvent&) override { Click(); }

    /// What a tap does: nothing unless `CanInteract()`; else the authored calls, then `onClick`.
    void Click();

    /// The authored one, else the graphic on the button's own object.
    Graphic* TargetGraphic() const;

    /// When false, the button looks the same in every state, from this moment on.
    void SetShowsState(bool value);
    const Look& CurrentLook() const { return look; }

    Event<> onClick;

private:
    Look WantedLook() const;

    std::vector<AuthoredCall> calls;
    Ref<Graphic> targetGraphic;
    bool showsState = true;
    Look look;
    bool justEnabled = false;
};

} // namespace tapgrove

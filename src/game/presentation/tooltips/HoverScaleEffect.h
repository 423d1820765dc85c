#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/ui/PointerEvent.h"

namespace tapgrove {

/// Enlarges an element a little while the pointer is over it.
class HoverScaleEffect : public Component, public HoverHandler {
public:
    static void Describe(Fields<HoverScaleEffect>& fields);

    void OnCreate() override;
    void OnEnable() override { Rest(); }
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override { Rest(); }

private:
    void Rest() const;

    float hoverScaleMultiplier = 1.05f;
    float hoverDuration = 0.08f;
    Ease hoverEase = Ease::OutQuad;
    /// The element itself by default.
    Ref<SceneObject> scaleTarget;

    Vec2 baseScale{1};
};

} // namespace tapgrove

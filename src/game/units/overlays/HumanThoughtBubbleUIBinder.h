#pragma once

#include "game/units/overlays/OverlayBinder.h"

namespace tapgrove {

class HumanBase;

/// The place on the screen, over a human, where its thought bubbles appear.
class HumanThoughtBubbleUIBinder : public OverlayBinder {
public:
    static void Describe(Fields<HumanThoughtBubbleUIBinder>& fields);

    void OnCreate() override;

    void Initialize(HumanBase* human, Camera* camera = nullptr);
    SceneObject& ContentRoot() const;

    /// Added to the profession's offset.
    Vec2 customOffset{0};

private:
    Vec2 Offset() const override { return worldOffset + customOffset; }

    Ref<SceneObject> contentRoot;
};

} // namespace tapgrove

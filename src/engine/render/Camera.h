#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace tapgrove {

/// Looks at the world, upright and centred on its object. It always shows `viewSize`, and more in the direction in
/// which the screen has room to spare. Screen points are pixels from the bottom left.
class Camera : public Component {
public:
    static void Describe(Fields<Camera>& fields);

    /// The first enabled camera, or null.
    static Camera* Main();

    void OnEnable() override;
    void OnDisable() override;

    Vec2 WorldToScreen(Vec2 worldPoint) const;
    Vec2 ScreenToWorld(Vec2 screenPoint) const;
    /// (0, 0) is the bottom left of the screen and (1, 1) its top right.
    Vec2 WorldToViewport(Vec2 worldPoint) const;
    /// From the world to the screen, for drawing: the only thing that `shakeOffset` changes.
    Affine View() const;

    Color background{0, 0, 0, 1};
    /// In world units.
    Vec2 shakeOffset{0};

private:
    float PixelsPerUnit() const;

    Vec2 viewSize{19.2f, 10.8f};
};

} // namespace tapgrove

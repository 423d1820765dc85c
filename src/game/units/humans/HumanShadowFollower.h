#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace tapgrove {

/// Keeps a shadow under its human and flat on the ground while the human leans or sways.
class HumanShadowFollower : public Component {
public:
    static void Describe(Fields<HumanShadowFollower>& fields);

    void OnCreate() override;
    void OnEnable() override { Follow(); }
    void OnLateUpdate() override { Follow(); }

private:
    void Follow();

    Ref<SceneObject> followRoot;
    Vec2 positionOffset{0};

    bool followParentSpace = false;
    /// From the root: in its own space when it is the parent, else in the world.
    Vec2 offset{0};
    float rotation = 0;
};

} // namespace tapgrove

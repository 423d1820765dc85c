#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace tapgrove {

class Camera;

/// Keeps its object, which is under a canvas, over a point of the world. The object is destroyed once what it followed
/// is gone.
class ScreenAnchor : public Component {
public:
    static void Describe(Fields<ScreenAnchor>& fields);

    void OnLateUpdate() override;

    /// Moves there at once. Without a camera the main one is used.
    void Follow(SceneObject* target, Camera* camera = nullptr);
    SceneObject* FollowTarget() const { return followTarget; }

protected:
    /// From the target's position, in world units.
    virtual Vec2 Offset() const { return worldOffset; }

    Vec2 worldOffset{0, 1.4f};

private:
    void MoveOverTarget();

    Ref<SceneObject> followTarget;
    Ref<Camera> worldCamera;
};

} // namespace tapgrove

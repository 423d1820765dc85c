#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

namespace tapgrove {

class Camera;

/// Turns a press on the field into a click on a human, a resource node or the house.
class PlayerInputController : public Component {
public:
    static void Describe(Fields<PlayerInputController>& fields);

    /// What a press at a world point is meant for: the human in front, else whatever else is in front, else null.
    static SceneObject* TargetAt(Vec2 worldPoint, LayerMask mask = {});
    /// False while the run is locked or a wave spawns.
    static bool IsListening();

    void OnUpdate() override;

private:
    Ref<Camera> cam;
};

} // namespace tapgrove

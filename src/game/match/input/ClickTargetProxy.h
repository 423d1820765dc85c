#pragma once

#include "engine/scene/Component.h"

namespace tapgrove {

class Collider;

namespace Game {

/// Lets the collider on its object stand for another object when it is pressed.
class ClickTargetProxy : public Component {
public:
    static void Describe(Fields<ClickTargetProxy>& fields);

    /// Gives the collider's object a proxy for `owner`. Null when either is missing.
    static ClickTargetProxy* Bind(Collider* collider, Component* owner);

    Component* Target() const { return target; }
    SceneObject* TargetObject() const { return target ? &target->Owner() : nullptr; }

private:
    Ref<Component> target;
};

} // namespace Game
} // namespace tapgrove

#pragma once

#include "engine/scene/Component.h"

namespace tapgrove {

class Button;

/// Makes the button on its object end the turn, and shows a warning while no click is left.
class EndActionButton : public Component {
public:
    static void Describe(Fields<EndActionButton>& fields);

    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<Button> button;
    Ref<SceneObject> _warningText;
};

} // namespace tapgrove

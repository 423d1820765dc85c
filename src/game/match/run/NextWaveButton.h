#pragma once

#include "engine/scene/Component.h"

namespace tapgrove {

class Button;

/// Makes the button on its object close the shop or, with no shop open, call the next wave early.
class NextWaveButton : public Component {
public:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<Button> button;
};

} // namespace tapgrove

#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

#include <optional>

namespace tapgrove {

class HoverTooltipUI;

/// Shows the tooltip of whatever a finger rests on in the world, and hides it a while after the finger has lifted.
class HoverInfoController : public Component {
public:
    static void Describe(Fields<HoverInfoController>& fields);

    void OnCreate() override;
    void OnUpdate() override;

private:
    void Probe() const;

    /// The scene's first by default.
    Ref<HoverTooltipUI> tooltipUI;
    LayerMask hoverMask;
    float updateInterval = 0.05f;
    float hideDelay = 2;

    float sinceLastProbe = 0;
    /// Counts down while no finger is on the screen.
    std::optional<float> hideTimer;
};

} // namespace tapgrove

#pragma once

#include "engine/scene/Component.h"

namespace tapgrove {
class Canvas;
}

namespace tapgrove::Pellux {

/// Puts one of the SDK's screens above the game, at the order that the settings give, and scales it to the device.
class OverlayCanvas : public Component {
public:
    static void Describe(Fields<OverlayCanvas>& fields);
    void OnStart() override;

private:
    Ref<Canvas> _canvasUI;
};

} // namespace tapgrove::Pellux

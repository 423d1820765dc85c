#pragma once

#include "engine/scene/Component.h"

namespace tapgrove {
class CanvasScaler;
}

namespace tapgrove::Pellux {

/// A screen whose scaler matches the width or the height by whether the device is a phone or a tablet.
class ScaledScreen : public Component {
public:
    static void Describe(Fields<ScaledScreen>& fields);
    void OnCreate() override;

private:
    Ref<CanvasScaler> _canvasScaler;
    /// Below 0 leaves the scaler alone.
    float matchSizePhone = 0;
    float matchSizeTablet = 1;
};

} // namespace tapgrove::Pellux

#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <optional>

namespace tapgrove {

/// Scales the root canvas beside it with the screen. By default the reference size always fits, and the canvas grows
/// beyond it along one axis.
class CanvasScaler : public Component {
public:
    static constexpr int ExecutionOrder = -10000;
    static void Describe(Fields<CanvasScaler>& fields);

    void OnEnable() override { Refit(); }

    /// 0 fits the reference width, 1 its height, and values between blend the two. Empty means that both fit.
    std::optional<float> Match() const { return match; }
    void SetMatch(std::optional<float> widthOrHeight);

    float ScaleFor(Vec2 screenSize) const;

private:
    void Refit() const;

    Vec2 referenceSize{1920, 1080};
    std::optional<float> match;
};

} // namespace tapgrove

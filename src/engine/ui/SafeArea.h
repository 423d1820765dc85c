#pragma once

#include "engine/scene/Component.h"

namespace tapgrove {

/// Keeps its object, whose parent fills the screen, clear of the display's notches and rounded corners.
class SafeArea : public Component {
public:
    static constexpr int ExecutionOrder = -9000;

    void OnCreate() override { Apply(); }
    void OnEnable() override { Apply(); }
    void OnUpdate() override { Apply(); }

private:
    void Apply() const;
};

} // namespace tapgrove

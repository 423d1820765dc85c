#pragma once

#include "engine/content/Assets.h"
#include "game/units/overlays/OverlayProvider.h"

#include <string>

namespace tapgrove {

class HumanThoughtBubble;
class HumanThoughtBubbleUIBinder;

/// Gives a human's thought bubbles an anchor on a canvas, so that they draw over the world.
class HumanThoughtBubbleUIProvider : public OverlayProvider {
public:
    static constexpr int ExecutionOrder = -150;
    static void Describe(Fields<HumanThoughtBubbleUIProvider>& fields);

    void OnCreate() override;
    void OnEnable() override { CreateBinder(); }
    void OnStart() override { CreateBinder(); }
    void OnDisable() override;

private:
    void CreateBinder();

    Template<HumanThoughtBubbleUIBinder> binderTemplate;
    std::string fallbackCanvasName = "WorldHealthCanvas";
    Ref<HumanThoughtBubble> thoughtBubble;
};

} // namespace tapgrove

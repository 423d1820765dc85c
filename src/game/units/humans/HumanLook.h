#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"

#include <vector>

namespace tapgrove {

class SceneObject;
class SkeletonRenderer;
class SpriteRenderer;

/// Fades a human's sprites and skeletons together, each from the colour it had at first.
class HumanLook {
public:
    void Capture(SceneObject& human);

    float Alpha() const { return alpha; }
    void SetAlpha(float value);

private:
    template <class Renderer>
    struct Layer {
        Ref<Renderer> renderer;
        Color baseColor;
    };

    std::vector<Layer<SpriteRenderer>> sprites;
    std::vector<Layer<SkeletonRenderer>> skeletons;
    float alpha = 1;
};

} // namespace tapgrove

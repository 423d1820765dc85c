#pragma once

#include "engine/scene/Component.h"
#include "game/presentation/tweening/TweenSettings.h"

namespace tapgrove {

/// An announcement that scales in, holds and scales out; between two it has no size.
class Banner : public Component {
public:
    static void Describe(Fields<Banner>& fields);

    void OnCreate() override;

    void SetVisibleInstant(bool visible);

protected:
    Routine Announce();

private:
    Ref<SceneObject> scaleRoot;
    float holdSeconds = 1;
    Vec2 visibleScale{1};
    ScalePulseSettings showSettings{1.08f, 0.22f, 0.14f, Ease::OutBack, Ease::InOutSine};
    ScalePulseSettings hideSettings{1.08f, 0.16f, 0.16f, Ease::OutBack, Ease::InOutSine};
};

} // namespace tapgrove

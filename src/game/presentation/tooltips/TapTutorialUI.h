#pragma once

#include "game/units/overlays/ScreenAnchor.h"

namespace tapgrove {

class HumanBase;

/// The hint of a first run: it points at a human for a moment, or until that human is gone.
class TapTutorialUI : public ScreenAnchor {
public:
    static void Describe(Fields<TapTutorialUI>& fields);

    void OnUpdate() override;

    /// Without a camera the main one is used.
    void Initialize(HumanBase* human, Camera* camera);
    /// Destroys the hint.
    void Hide() const;

private:
    /// What is left, in game time.
    float activeTime = 2;
};

} // namespace tapgrove

#pragma once

#include "engine/scene/Component.h"

namespace tapgrove {

class CanvasGroup;

/// Fades a canvas group in while the humans do their night's work, and out again at dawn.
class NightShade : public Component {
public:
    static void Describe(Fields<NightShade>& fields);

    void OnUpdate() override;

private:
    Ref<CanvasGroup> shade;
    float fadeSeconds = 0.6f;
};

} // namespace tapgrove

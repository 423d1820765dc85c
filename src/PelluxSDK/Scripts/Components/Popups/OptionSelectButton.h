#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace tapgrove {
class Button;
class Image;
class Sprite;
} // namespace tapgrove

namespace tapgrove::Pellux {

/// One of the options of an `OptionSelectConsent`.
class OptionSelectButton : public Component {
public:
    static void Describe(Fields<OptionSelectButton>& fields);

    void SetBg(const Sprite& bgSprite, Color bgColor);

    Ref<Button> button;
    Ref<Image> bgImage;
};

} // namespace tapgrove::Pellux

#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace tapgrove {
class Text;
}

namespace tapgrove::Pellux {

/// The screen that counts down to an ad break.
class AdBreakObject : public Component {
public:
    static void Describe(Fields<AdBreakObject>& fields);

    void SetCountText(std::string_view text) const;

private:
    Ref<Text> _textCount;
};

} // namespace tapgrove::Pellux

#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace tapgrove {

enum class SpawnSpecialType { None, Camp };

/// Says which entry of the world spawner an object came from, so that a save can bring it back.
class SpawnInstanceTag : public Component {
public:
    std::string label;
    SpawnSpecialType specialType = SpawnSpecialType::None;
};

} // namespace tapgrove

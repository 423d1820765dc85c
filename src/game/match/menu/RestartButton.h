#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace tapgrove {

/// Starts the scene over, or loads a named one, from a clean state. A button calls "RestartButton.RestartGame".
class RestartButton : public Component {
public:
    static void Describe(Fields<RestartButton>& fields);

    void RestartGame();

private:
    std::string sceneName;
};

} // namespace tapgrove

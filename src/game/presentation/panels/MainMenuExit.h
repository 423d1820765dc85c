#pragma once

#include "engine/scene/Scene.h"

namespace tapgrove {

/// Loads the main menu by its authored name, or the first scene when that is empty.
inline void LoadMainMenu(const std::string& sceneName)
{
    if (sceneName.empty())
        Scene::Load(0);
    else
        Scene::Load(sceneName);
}

} // namespace tapgrove

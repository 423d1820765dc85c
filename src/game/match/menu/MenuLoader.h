#pragma once

#include "engine/scene/Scene.h"
#include "game/match/menu/MainMenuController.h"

namespace tapgrove {

/// Goes on to the main menu after a moment, from a first scene that has nothing to wait for.
class MenuLoader : public Component {
public:
    void OnStart() override { StartRoutine(LoadMenu()); }

private:
    Routine LoadMenu()
    {
        co_await RealSeconds(0.5);
        Scene::Load(MainMenuController::SceneName);
    }
};

} // namespace tapgrove

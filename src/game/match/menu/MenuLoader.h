#pragma once

#include "engine/scene/Scene.h"
#include "game/match/menu/MainMenuController.h"

namespace tapgrove {

/// Goes straight on to the main menu, from a first scene that has nothing to wait for.
class MenuLoader : public Component {
public:
    void OnStart() override { StartRoutine(LoadMenu()); }

private:
    Routine LoadMenu()
    {
        co_await NextFrame();
        Scene::Load(MainMenuController::SceneName);
    }
};

} // namespace tapgrove

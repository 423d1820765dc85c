/*
 * Owns the app and keeps the driver's pointer to its engine in step with it. A launch quits the
 * old app, hands the new engine to the driver, sets the press rule and only then starts the scene.
 */
#include "playtest/Harness.h"

#include "engine/platform/Folders.h"
#include "game/match/input/PlayerInputController.h"

#include <stdexcept>

namespace tapgrove {

Harness::Harness()
{
    options.contentFolder = Folders::ShippedContent();
}

Harness::~Harness()
{
    Quit();
}

void Harness::Launch(std::string_view scene)
{
    Quit();
    app = std::make_unique<App>(GetDevice(), options);
    Drive(&app->GetEngine());
    SetPressRule([](Vec2 worldPoint) -> const SceneObject* {
        return PlayerInputController::IsListening() ? PlayerInputController::TargetAt(worldPoint) : nullptr;
    });
    if (!app->GetEngine().Start(scene))
        throw std::runtime_error("The app could not load its first scene: " + LastError());
    Frames();
}

void Harness::Quit()
{
    // The driver must let go of the engine before the app that owns it is destroyed.
    Drive(nullptr);
    app.reset();
}

} // namespace tapgrove

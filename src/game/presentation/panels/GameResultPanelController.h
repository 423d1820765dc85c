#pragma once

#include "engine/scene/SceneSingleton.h"
#include "game/presentation/panels/SlidingPanel.h"

namespace tapgrove {

/// Shows the win or the loss, once in a scene, then fades to black and returns to the main menu.
class GameResultPanelController : public SceneSingleton<GameResultPanelController> {
public:
    static void Describe(Fields<GameResultPanelController>& fields);

    void OnCreate() override;

    void ShowWin() { Show(true); }
    void ShowLose() { Show(false); }
    void HideAll();

private:
    void Show(bool won);
    Routine FadeToMainMenu();
    /// Empty when there is nothing to fade.
    Tween StartBlackout() const;

    Ref<SceneObject> panelRoot;
    Ref<SceneObject> panelRootRect;
    Ref<SceneObject> winText;
    Ref<SceneObject> lostText;
    SlidingPanel presentation;
    bool fadeToBlackOnShow = true;
    Ref<Graphic> blackoutBackdrop;
    Ref<CanvasGroup> blackoutCanvasGroup;
    float blackoutDelay = 0.5f;
    float blackoutDuration = 0.75f;
    Ease blackoutEase = Ease::InQuad;
    std::string mainMenuSceneName = "MainMenu";

    bool shown = false;
    bool exitStarted = false;
};

} // namespace tapgrove

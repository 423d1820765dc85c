#pragma once

#include "engine/core/TimeScalePause.h"
#include "engine/platform/Key.h"
#include "engine/scene/Component.h"

#include <string>

namespace tapgrove {

class Button;
class CanvasGroup;
class Graphic;

/// The pause panel: a button or Escape opens it and freezes game time; from it the player goes on or quits the run.
class SettingsPanelController : public Component {
public:
    static void Describe(Fields<SettingsPanelController>& fields);

    void OnCreate() override;
    void OnUpdate() override;

    void TogglePanel();
    void ShowPanel();
    void HidePanel();
    /// Returns to the main menu. The run was saved when its last wave was placed.
    void HandleSaveAndQuit();

private:
    void FadeBackdrop(bool show, float seconds) const;

    Ref<Button> settingsButton;
    Ref<SceneObject> settingsPanel;
    Ref<Button> continueButton;
    Ref<Button> saveAndQuitButton;
    Ref<CanvasGroup> backdropCanvasGroup;
    Ref<Graphic> backdropGraphic;
    float backdropTargetAlpha = 0.6f;
    float backdropFadeDuration = 0.2f;
    bool disableBackdropTemporarily = false;
    /// Only Escape toggles the panel; any other key leaves that to the buttons.
    Key toggleKey = Key::Escape;
    bool pauseOnOpen = true;
    std::string mainMenuSceneName = "MainMenu";

    bool isOpen = false;
    TimeScalePause gamePause;
};

} // namespace tapgrove

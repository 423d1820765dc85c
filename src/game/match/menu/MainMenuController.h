#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace tapgrove {

class Animator;
class Button;
class Graphic;
class WeaponDefinition;
class WeaponSelectionPanel;

/// The main menu: a new game through the weapon picker, Continue, the language panel and quitting.
class MainMenuController : public Component {
public:
    static constexpr std::string_view SceneName = "MainMenu";

    static void Describe(Fields<MainMenuController>& fields);

    /// A menu that loads under a running splash leaves it to the splash to call `PlayAnimMain`.
    static void SetSplashRunning(bool running);

    void OnCreate() override;
    void OnEnable() override { RefreshContinueButton(); }
    void OnStart() override;

    /// The intro animation and the tune.
    void PlayAnimMain();
    void StartNewGame();
    void OnWeaponConfirmed(const WeaponDefinition* weapon);
    void ContinueGame();
    void ShowLanguagePanel();
    /// For the back button of a panel.
    void HideParentObject(SceneObject* child);
    void QuitGame();

private:
    void RefreshContinueButton();
    void LoadGameplayScene();

    Ref<Animator> animMain;
    Ref<SceneObject> soundMenu;
    std::string gameplaySceneName;
    std::string continueSceneFallback;
    Ref<WeaponSelectionPanel> weaponSelectionPanel;
    Ref<SceneObject> languagePanel;
    Ref<Button> continueButton;
    Ref<Graphic> continueButtonGraphic;
    Color continueEnabledColor;
    Color continueDisabledColor{0.55f, 0.55f, 0.55f, 1};

    bool isLoadingScene = false;
};

} // namespace tapgrove

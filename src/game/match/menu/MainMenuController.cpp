/*
 * Runs the main menu. A new game passes through the weapon panel, if one is set, and loads its
 * scene once a weapon is confirmed; Continue queues the save first and then loads the scene that
 * belongs to it. Both paths share `isLoadingScene`, which takes the result of `Scene::Load`:
 * further presses do nothing while a load is under way, and a failed load leaves the menu usable.
 */
#include "game/match/menu/MainMenuController.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Button.h"
#include "game/match/TrackingData.h"
#include "game/match/save/SaveGameManager.h"
#include "game/progression/weapons/WeaponManager.h"
#include "game/progression/weapons/WeaponSelectionPanel.h"

namespace tapgrove {
namespace {

constexpr int MenuFrameRate = 60;

// Held for the whole application, not in the component, so the static setter works while no menu
// exists.
struct Splash {
    bool running = false;
};

} // namespace

void MainMenuController::Describe(Fields<MainMenuController>& fields)
{
    fields.Add("animMain", &MainMenuController::animMain);
    fields.Add("soundMenu", &MainMenuController::soundMenu);
    fields.Add("gameplaySceneName", &MainMenuController::gameplaySceneName);
    fields.Add("continueSceneFallback", &MainMenuController::continueSceneFallback);
    fields.Add("weaponSelectionPanel", &MainMenuController::weaponSelectionPanel);
    fields.Add("languagePanel", &MainMenuController::languagePanel);
    fields.Add("continueButton", &MainMenuController::continueButton);
    fields.Add("continueButtonGraphic", &MainMenuController::continueButtonGraphic);
    fields.Add("continueEnabledColor", &MainMenuController::continueEnabledColor);
    fields.Add("continueDisabledColor", &MainMenuController::continueDisabledColor);
    // Content refers to these methods by the quoted names, so a rename here has to be matched
    // there.
    fields.Method("StartNewGame", &MainMenuController::StartNewGame);
    fields.Method("ContinueGame", &MainMenuController::ContinueGame);
    fields.Method("ShowLanguagePanel", &MainMenuController::ShowLanguagePanel);
    fields.Method("HideParentObject", &MainMenuController::HideParentObject);
    fields.Method("QuitGame", &MainMenuController::QuitGame);
}

void MainMenuController::SetSplashRunning(bool running)
{
    AppLocal<Splash>().running = running;
}

void MainMenuController::OnCreate()
{
    // The field may have been left in slow motion.
    Time::SetScale(1);
    Application::SetTargetFrameRate(MenuFrameRate);
    RefreshContinueButton();
    // The tune stays off until `PlayAnimMain` switches it on, which may be after the splash.
    if (soundMenu)
        soundMenu->SetActive(false);
}

void MainMenuController::OnStart()
{
    if (!AppLocal<Splash>().running)
        PlayAnimMain();
}

void MainMenuController::RefreshContinueButton()
{
    // This runs from both `OnCreate` and `OnEnable`, so it has to cope with a menu that has no
    // Continue button.
    if (!continueButton)
        return;
    const bool hasSave = SaveGameManager::HasSave();
    continueButton->SetInteractable(hasSave);
    // An assigned graphic goes before the button's own; with neither, only the interactable state
    // changes.
    if (Graphic* graphic = continueButtonGraphic ? continueButtonGraphic.Get() : continueButton->TargetGraphic())
        graphic->SetColor(hasSave ? continueEnabledColor : continueDisabledColor);
}

void MainMenuController::PlayAnimMain()
{
    if (animMain)
        animMain->SetTrigger("OpenMain");
    if (soundMenu)
        soundMenu->SetActive(true);
}

void MainMenuController::StartNewGame()
{
    if (isLoadingScene)
        return;
    // The manager is fetched for the log line alone; a missing one does not stop the new game.
    WeaponManager* weapons = WeaponManager::Instance();
    Log::Info("MainMenuController.StartNewGame -> WeaponManager present: {}, weapons: {}, default: {}",
              weapons ? "True" : "False", weapons ? weapons->Weapons().size() : 0,
              weapons ? weapons->DefaultWeaponName() : "null");
    TrackingData::LogUiClick("start_new_game");
    // With a panel, nothing loads yet: the panel calls back through `OnWeaponConfirmed`.
    if (weaponSelectionPanel)
        weaponSelectionPanel->Show({this, &MainMenuController::OnWeaponConfirmed});
    else
        LoadGameplayScene();
}

void MainMenuController::OnWeaponConfirmed(const WeaponDefinition* weapon)
{
    // Without a weapon the menu simply stays open.
    if (weapon)
        LoadGameplayScene();
}

void MainMenuController::LoadGameplayScene()
{
    // Checked again because a confirmation arrives later than the press that passed the test in
    // `StartNewGame`, and by then a load may have begun.
    if (isLoadingScene)
        return;
    if (gameplaySceneName.empty())
        return Log::Warning("Gameplay scene name is not assigned.");
    isLoadingScene = Scene::Load(gameplaySceneName);
}

void MainMenuController::ContinueGame()
{
    // `TryQueueLoad` stands last because it changes state: once it succeeds, the queued load must
    // either be followed by a scene load or be cancelled below.
    if (isLoadingScene || !SaveGameManager::HasSave() || !SaveGameManager::TryQueueLoad())
        return;
    std::string scene = SaveGameManager::GetLastSavedScene();
    if (scene.empty())
        scene = continueSceneFallback;
    // The name is stored before the load begins. If the save and the fallback both give an empty
    // name, no scene is loaded and the queue is cancelled.
    SaveGameManager::SetQueuedSceneName(scene);
    isLoadingScene = !scene.empty() && Scene::Load(scene);
    // Left pending, the load would keep the next new game from starting.
    if (!isLoadingScene)
        SaveGameManager::CancelQueuedLoad();
}

void MainMenuController::ShowLanguagePanel()
{
    if (!languagePanel)
        return Log::Warning("Language panel reference is missing.");
    languagePanel->SetActive(true);
}

void MainMenuController::HideParentObject(SceneObject* child)
{
    if (!child)
        return Log::Warning("HideParentObject called with null child.");
    if (!child->Parent())
        return Log::Warning("HideParentObject could not find a parent to hide.");
    child->Parent()->SetActive(false);
}

void MainMenuController::QuitGame()
{
    Log::Info("Quitting game from MainMenuController.");
    Application::Quit();
}

} // namespace tapgrove

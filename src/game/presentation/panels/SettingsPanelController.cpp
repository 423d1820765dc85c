/*
 * Opens and closes the settings panel by button or Escape, pausing the game and fading a backdrop
 * along with it. The open flag makes repeated calls to ShowPanel or HidePanel harmless, so pause,
 * fade and logging happen once per change. Quitting takes its own path: it ends the pause, sound
 * and tweens before it loads the main menu.
 */
#include "game/presentation/panels/SettingsPanelController.h"

#include "engine/content/Fields.h"
#include "engine/platform/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/Button.h"
#include "game/match/TrackingData.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/panels/MainMenuExit.h"

namespace tapgrove {
namespace {

/// Fades a graphic or a canvas group in real time, since the game is frozen meanwhile.
template <class Faded>
void FadeUnscaled(Faded& faded, float alpha, float seconds)
{
    // A fade still running would keep writing its own alpha over the new one.
    Tweens::KillTarget(faded);
    // With no duration the alpha is set at once, which OnCreate uses to start hidden.
    if (seconds > 0)
        Tweens::Fade(faded, alpha, seconds).SetEase(Ease::OutQuad).SetUnscaled();
    else
        faded.SetAlpha(alpha);
}

} // namespace

void SettingsPanelController::Describe(Fields<SettingsPanelController>& fields)
{
    fields.Add("settingsButton", &SettingsPanelController::settingsButton);
    fields.Add("settingsPanel", &SettingsPanelController::settingsPanel);
    fields.Add("continueButton", &SettingsPanelController::continueButton);
    fields.Add("saveAndQuitButton", &SettingsPanelController::saveAndQuitButton);
    fields.Add("backdropCanvasGroup", &SettingsPanelController::backdropCanvasGroup);
    fields.Add("backdropGraphic", &SettingsPanelController::backdropGraphic);
    fields.Add("backdropTargetAlpha", &SettingsPanelController::backdropTargetAlpha).Range(0, 1);
    fields.Add("backdropFadeDuration", &SettingsPanelController::backdropFadeDuration);
    fields.Add("disableBackdropTemporarily", &SettingsPanelController::disableBackdropTemporarily);
    fields.Add("toggleKey", &SettingsPanelController::toggleKey);
    fields.Add("pauseOnOpen", &SettingsPanelController::pauseOnOpen);
    fields.Add("mainMenuSceneName", &SettingsPanelController::mainMenuSceneName);
}

void SettingsPanelController::OnCreate()
{
    // An unset key becomes Escape.
    if (toggleKey == Key::None)
        toggleKey = Key::Escape;
    if (settingsButton)
        settingsButton->onClick.Add(this, &SettingsPanelController::TogglePanel);
    if (continueButton)
        continueButton->onClick.Add(this, &SettingsPanelController::HidePanel);
    if (saveAndQuitButton)
        saveAndQuitButton->onClick.Add(this, &SettingsPanelController::HandleSaveAndQuit);
    // The flag starts out closed, so HidePanel would return early; the backdrop and panel are
    // hidden directly instead.
    FadeBackdrop(false, 0);
    if (settingsPanel)
        settingsPanel->SetActive(false);
}

void SettingsPanelController::OnUpdate()
{
    if (toggleKey == Key::Escape && Input::WasKeyPressed(Key::Escape))
        TogglePanel();
}

void SettingsPanelController::TogglePanel()
{
    if (isOpen)
        return HidePanel();
    ShowPanel();
    // Opening is logged here, but closing is logged in HidePanel, which the continue button also
    // calls directly.
    TrackingData::LogUiClick("settings_btn");
}

void SettingsPanelController::ShowPanel()
{
    // The exchange sets the flag and tells whether the panel was already open.
    if (std::exchange(isOpen, true))
        return;
    if (settingsPanel)
        settingsPanel->SetActive(true);
    if (pauseOnOpen)
        gamePause.Pause();
    FadeBackdrop(true, backdropFadeDuration);
}

void SettingsPanelController::HidePanel()
{
    if (!std::exchange(isOpen, false))
        return;
    if (settingsPanel)
        settingsPanel->SetActive(false);
    // Called whether or not opening paused the game.
    gamePause.Resume();
    FadeBackdrop(false, backdropFadeDuration);
    TrackingData::LogUiClick("settings_continue_btn");
}

void SettingsPanelController::HandleSaveAndQuit()
{
    // The pause has to end here, since this path doesn't go through HidePanel.
    gamePause.Resume();
    if (AudioManager* audio = AudioManager::Instance())
        audio->StopAllAudio();
    // Tweens are brought to their end while the scene's objects still exist, before the load.
    Tweens::KillAll(Completing::Yes);
    Tweens::Reset();
    TrackingData::LogUiClick("setting_quit_btn");
    LoadMainMenu(mainMenuSceneName);
}

void SettingsPanelController::FadeBackdrop(bool show, float seconds) const
{
    // The disabling flag forces the alpha to 0 even on opening; otherwise opening fades to the
    // target and closing to 0.
    const float alpha = show && !disableBackdropTemporarily ? backdropTargetAlpha : 0;
    if (backdropGraphic) {
        FadeUnscaled(*backdropGraphic, alpha, seconds);
        // The flag also switches the graphic's object off, beyond making it clear.
        if (disableBackdropTemporarily)
            backdropGraphic->Owner().SetActive(false);
    }
    if (backdropCanvasGroup) {
        FadeUnscaled(*backdropCanvasGroup, alpha, seconds);
        // A group with no target alpha takes no input, so an invisible backdrop doesn't swallow
        // clicks.
        backdropCanvasGroup->SetTakesInput(alpha > 0);
        backdropCanvasGroup->Owner().SetActive(alpha > 0);
    }
}

} // namespace tapgrove

/*
 * Shows one result per scene and, if asked to, leads on to the main menu. Show switches the
 * objects on, slides the panel in, starts the exit routine and requests an interstitial. The
 * routine waits, darkens the screen and loads the menu. Two flags keep this from running twice:
 * one for the panel, which HideAll clears, and one for the exit, which stays set.
 */
#include "game/presentation/panels/GameResultPanelController.h"

#include "PelluxSDK/Scripts/Managers/Ads/AdsManager.h"
#include "engine/content/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "game/presentation/panels/MainMenuExit.h"

namespace tapgrove {
namespace {

void SetShown(SceneObject* object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

} // namespace

void GameResultPanelController::Describe(Fields<GameResultPanelController>& fields)
{
    fields.Add("panelRoot", &GameResultPanelController::panelRoot);
    fields.Add("panelRootRect", &GameResultPanelController::panelRootRect);
    fields.Add("winText", &GameResultPanelController::winText);
    fields.Add("lostText", &GameResultPanelController::lostText);
    fields.Include(&GameResultPanelController::presentation);
    fields.Add("fadeToBlackOnShow", &GameResultPanelController::fadeToBlackOnShow);
    fields.Add("blackoutBackdrop", &GameResultPanelController::blackoutBackdrop);
    fields.Add("blackoutCanvasGroup", &GameResultPanelController::blackoutCanvasGroup);
    fields.Add("blackoutDelay", &GameResultPanelController::blackoutDelay);
    fields.Add("blackoutDuration", &GameResultPanelController::blackoutDuration);
    fields.Add("blackoutEase", &GameResultPanelController::blackoutEase);
    fields.Add("mainMenuSceneName", &GameResultPanelController::mainMenuSceneName);
}

void GameResultPanelController::OnCreate()
{
    // An instance that can't claim the place leaves its panel unprepared.
    if (!ClaimInstance())
        return;
    presentation.Prepare(*this, panelRootRect ? panelRootRect : panelRoot);
    HideAll();
}

void GameResultPanelController::HideAll()
{
    shown = false;
    // A slide still running is cancelled before the hidden state is applied.
    presentation.Cancel();
    presentation.ApplyAtOnce(false);
    for (SceneObject* object : {panelRoot, winText, lostText})
        SetShown(object, false);
}

void GameResultPanelController::Show(bool won)
{
    // The first result wins: a loss reported after a win changes nothing until HideAll.
    if (std::exchange(shown, true))
        return;
    // The objects are switched on before the slide starts.
    SetShown(panelRoot, true);
    SetShown(winText, won);
    SetShown(lostText, !won);
    presentation.SlideIn();
    // The exit flag is set only when fading is wanted, and showing the panel again can't start a
    // second exit.
    if (fadeToBlackOnShow && !std::exchange(exitStarted, true))
        StartRoutine(FadeToMainMenu());
    Pellux::AdsManager::ShowInterstitial(won ? "game_win" : "game_lose");
}

// With the default delay of 0.5 and fade of 0.75, the menu loads after about 1.25 seconds.
Routine GameResultPanelController::FadeToMainMenu()
{
    if (blackoutDelay > 0)
        co_await Seconds(blackoutDelay);
    // With nothing to fade, the routine waits for the same duration, so the menu doesn't come
    // early.
    if (const Tween blackout = StartBlackout())
        co_await blackout.SetEase(blackoutEase).SetUnscaled();
    else if (blackoutDuration > 0)
        co_await Seconds(blackoutDuration);
    LoadMainMenu(mainMenuSceneName);
}

Tween GameResultPanelController::StartBlackout() const
{
    if (blackoutCanvasGroup) {
        blackoutCanvasGroup->Owner().SetActive(true);
        blackoutCanvasGroup->SetInteractable(false);
        // The group catches clicks while it darkens, so they don't reach the interface beneath it.
        blackoutCanvasGroup->SetBlocksRaycasts(true);
        blackoutCanvasGroup->SetAlpha(0);
        return Tweens::Fade(*blackoutCanvasGroup, 1, blackoutDuration);
    }
    // Without a canvas group, the authored graphic is faded, or else the sliding panel's own
    // backdrop.
    Graphic* graphic = blackoutBackdrop ? blackoutBackdrop.Get() : presentation.BackdropGraphic();
    if (!graphic)
        return {};
    graphic->Owner().SetActive(true);
    // The fade runs from clear to opaque, whatever alpha was authored.
    graphic->SetAlpha(0);
    return Tweens::Fade(*graphic, 1, blackoutDuration);
}

} // namespace tapgrove

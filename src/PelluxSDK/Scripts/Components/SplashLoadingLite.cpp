/*
 * Shows a loading overlay whose progress follows the time allowed, not the actual loading. Show
 * pauses the game, draws the empty state and starts the routine that moves the bar and the dots;
 * Hide stops it, fills the bar and resumes the game, so the two calls belong together.
 */
#include "PelluxSDK/Scripts/Components/SplashLoadingLite.h"

#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tapgrove::Pellux {

namespace {

constexpr float StepSeconds = 0.033f;
constexpr float DotSeconds = 0.2f;

} // namespace

void SplashLoadingLite::Describe(Fields<SplashLoadingLite>& fields)
{
    fields.Include<ScaledScreen>();
    fields.Add("_progressBar", &SplashLoadingLite::_progressBar);
    fields.Add("_txtLoading", &SplashLoadingLite::_txtLoading);
    fields.Add("_txtLoadingMesh", &SplashLoadingLite::_txtLoadingMesh);
    fields.Add("_txtPercent", &SplashLoadingLite::_txtPercent);
    fields.Add("_txtPercentMesh", &SplashLoadingLite::_txtPercentMesh);
}

void SplashLoadingLite::OnCreate()
{
    ScaledScreen::OnCreate();
    Owner().SetActive(false);
}

void SplashLoadingLite::Show(float maxLoadTime)
{
    // Two routines would otherwise draw different progress on the same bar.
    _coProgress.Stop();
    _gamePause.Pause();
    Owner().SetActive(true);
    DrawDots(0);
    DrawProgress(0);
    _coProgress = StartRoutine(PlayProgress(maxLoadTime));
}

void SplashLoadingLite::Hide()
{
    _coProgress.Stop();
    DrawProgress(1);
    _gamePause.Resume();
    Owner().SetActive(false);
}

Routine SplashLoadingLite::PlayProgress(float maxLoadTime)
{
    int dots = 0;
    float dotsChangedAt = 0;
    // Elapsed time is counted in nominal steps, and a time of 0 or less skips the loop and so the
    // division.
    for (float elapsed = 0; elapsed < maxLoadTime; elapsed += StepSeconds) {
        DrawProgress(elapsed / maxLoadTime);
        // With steps of 0.033 the dots change on every seventh, at 0.231 seconds, and run 0, 1, 2,
        // 3, then 0 again.
        if (elapsed - dotsChangedAt > DotSeconds) {
            dotsChangedAt = elapsed;
            dots = (dots + 1) % (MaxDots + 1);
            DrawDots(dots);
        }
        // Waits in real time, because the game's own time is paused.
        co_await RealSeconds(StepSeconds);
    }
}

void SplashLoadingLite::DrawProgress(float fraction)
{
    if (_progressBar)
        _progressBar->SetFillAmount(fraction);
    if (Text* label = _txtPercent ? _txtPercent : _txtPercentMesh)
        label->SetText(Format("{0}%", static_cast<int>(fraction * 100)));
}

void SplashLoadingLite::DrawDots(int count)
{
    if (Text* label = _txtLoading ? _txtLoading : _txtLoadingMesh)
        label->SetText(std::string(count, '.'));
}

} // namespace tapgrove::Pellux

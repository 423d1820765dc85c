#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace tapgrove {

class CanvasScaler;
class Image;
class Text;

/// The splash screen: it shows progress while the SDK starts, loads the main menu under itself, shows the splash ad and
/// then removes itself. Every wait has a ceiling.
class SplashCtrl : public Component {
public:
    static void Describe(Fields<SplashCtrl>& fields);
    void OnCreate() override;
    void OnStart() override { StartRoutine(Run()); }

    /// The frame rate for the rest of the run, on a display of that many hertz.
    static int TargetFrameRateFor(float refreshRate);

private:
    Routine Run();
    Routine PreloadConsentMRec();
    Routine LoadMainMenu();
    Routine LoadAndShowSplashAd();
    Routine Finish(double startTime);

    /// Moves the progress on by `share`, over `seconds` of game time or until `isOver`, which is asked once a frame.
    Routine Phase(float share, float seconds, std::function<bool()> isOver = {});
    void Advance(float share);
    void ShowProgress(float value) const;

    Ref<CanvasScaler> _canvasScaler;
    Ref<Text> textProgress;
    Ref<Image> progressBar;

    float progress = 0;
};

} // namespace tapgrove

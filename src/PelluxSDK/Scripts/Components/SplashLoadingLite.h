#pragma once

#include "PelluxSDK/Scripts/Components/ScaledScreen.h"
#include "engine/core/TimeScalePause.h"

namespace tapgrove {
class Image;
class Text;
} // namespace tapgrove

namespace tapgrove::Pellux {

/// The light loading overlay: it pauses the game and shows progress while the return-to-app ad loads.
class SplashLoadingLite : public ScaledScreen {
public:
    static constexpr int MaxDots = 3;

    static void Describe(Fields<SplashLoadingLite>& fields);
    void OnCreate() override;

    /// The bar fills over `maxLoadTime` seconds of real time; the overlay stays until `Hide`.
    void Show(float maxLoadTime);
    void Hide();

private:
    Routine PlayProgress(float maxLoadTime);
    void DrawProgress(float fraction);
    void DrawDots(int count);

    Ref<Image> _progressBar;
    // Each label may be given under either name.
    Ref<Text> _txtLoading;
    Ref<Text> _txtLoadingMesh;
    Ref<Text> _txtPercent;
    Ref<Text> _txtPercentMesh;

    TimeScalePause _gamePause;
    RoutineHandle _coProgress;
};

} // namespace tapgrove::Pellux

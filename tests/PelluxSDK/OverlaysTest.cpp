/*
 * Covers the loading overlay and the canvas settings of SDK screens. The fixture creates the SDK,
 * preloads the templates and keeps the overlay made from them; Show starts its progress and
 * freezes the time scale, and Hide completes the bar and gives the scale back. The last test
 * builds its own screens for several device sizes.
 */
#include "PelluxSDK/Scripts/Components/OverlayCanvas.h"
#include "PelluxSDK/Scripts/Components/SplashLoadingLite.h"
#include "PelluxSDK/Scripts/Managers/DataSdkManager.h"
#include "PelluxSDK/SdkScreenTest.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tapgrove::Pellux {
namespace {

class SdkOverlays : public SdkScreenTest {
protected:
    SdkOverlays()
    {
        CreateSdk(R"({"SPLASH_LOADING_LITE_TEMPLATE": "sdk/LoadingOverlay", "OVERLAY_CANVAS_ORDER": 321})");
        // The overlay comes from its template here, so this has to run before it is asked for.
        DataSdkManager::PreloadTemplateResources();
        overlay = DataSdkManager::IaaSettings::LiteSplashLoading();
    }

    std::string TextAt(std::string_view path) const { return overlay->Owner().FindChild(path)->Get<Text>()->GetText(); }

    Ref<SplashLoadingLite> overlay;
};

TEST_F(SdkOverlays, LoadingProgressesInRealTimeAndStaysUntilItIsHidden)
{
    EXPECT_FALSE(overlay->Owner().IsActive());
    overlay->Show(5);
    EXPECT_EQ(TextAt("Bar/Percent"), "0%");

    // A step is two frames, and the dots change every seventh.
    std::vector<std::string> dots;
    // Fourteen frames are seven steps, so each look falls one change of the dots later. They go
    // from one to three, then to none, and start again.
    for (int i = 0; i < 5; ++i) {
        Frames(14);
        dots.push_back(TextAt("Bar/Caption/Dots"));
    }
    EXPECT_THAT(dots, testing::ElementsAre(".", "..", "...", "", "."));
    EXPECT_EQ(TextAt("Bar/Percent"), "23%");
    // The bar runs to 0.99 over the five seconds. At sixty frames a second, 70 of 300 frames have
    // passed, and 0.99 x 70 / 300 is 0.231.
    EXPECT_NEAR(overlay->Owner().FindChild("Bar/Fill")->Get<Image>()->FillAmount(), 0.231, 0.001);

    // Goes well past the five seconds: the bar must hold at 99% until Hide is called.
    Wait(6);
    EXPECT_TRUE(Look().Shows("99%"));
    overlay->Hide();
    EXPECT_EQ(TextAt("Bar/Percent"), "100%");
    EXPECT_FALSE(overlay->Owner().IsActive());
}

TEST_F(SdkOverlays, LoadingGivesBackTheTimeScaleItFoundAlsoAfterASecondShow)
{
    for (const float scale : {0.5f, 0.0f}) {
        Time::SetScale(scale);
        overlay->Show(5);
        Wait(1);
        // Time is already frozen by the first Show. The second must not take that zero for the
        // game's own scale, or Hide would leave a game at 0.5 standing still.
        overlay->Show(5);
        Frames(2);
        // Progress starts over, and two frames of 300 are still below one per cent.
        EXPECT_EQ(TextAt("Bar/Percent"), "0%");
        EXPECT_EQ(Time::Scale(), 0);
        overlay->Hide();
        EXPECT_EQ(Time::Scale(), scale);
    }
}

TEST_F(SdkOverlays, ScreensTakeTheirOrderFromTheSettingsAndTheirScaleFromTheDevice)
{
    struct Case {
        Vec2 screen;
        float overlayMatch;
        std::optional<float> ownMatch;
    };
    // The wide shapes are phones and the 4:3 ones tablets, and the overlay's match flips between
    // landscape and portrait in opposite ways for the two. The loading screen's own 0.25 holds for
    // a phone either way up, while its -1 leaves a tablet without a match value.
    for (const Case& c : {Case{{1920, 1080}, 1, 0.25f}, Case{{1080, 1920}, 0, 0.25f},
                          Case{{1024, 768}, 0, std::nullopt}, Case{{768, 1024}, 1, std::nullopt}}) {
        Resize(c.screen);
        const SceneObject& dialog = Make<OverlayCanvas>("Dialog")->Owner();
        const SceneObject& loading =
            Make<SplashLoadingLite>("LoadingOverlay", R"({"matchSizePhone": 0.25, "matchSizeTablet": -1})")->Owner();
        // The components take up their settings in a frame, so the values are read after one.
        Frames();
        EXPECT_EQ(dialog.Get<Canvas>()->SortingOrder(), 321);
        EXPECT_EQ(dialog.Get<CanvasScaler>()->Match(), c.overlayMatch);
        EXPECT_EQ(loading.Get<CanvasScaler>()->Match(), c.ownMatch);
    }
}

} // namespace
} // namespace tapgrove::Pellux

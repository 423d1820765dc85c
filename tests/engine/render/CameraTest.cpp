/*
 * Checks the camera's mapping between world and screen at several screen shapes, and then a shake
 * that is driven by hand through Animate.
 */
#include "engine/render/CameraShake.h"
#include "support/EngineTest.h"

namespace tapgrove {
namespace {

class CameraTest : public EngineTest {
protected:
    // The base class is constructed before this member, so the engine is already running when the
    // camera is spawned.
    Camera& camera =
        *Content::Spawn(R"({"name": "Camera", "position": [1, 0], "components": {"Camera": {}}})").Get<Camera>();
};

TEST_F(CameraTest, AlwaysShowsTheDesignAreaAndExpandsBeyondIt)
{
    struct Case {
        Vec2 screen;
        Vec2 visible;
    };
    // The design area is 19.2 x 10.8 units. A wider screen adds width, 10.8 * 2400 / 1080 = 24,
    // and a taller one adds height, 19.2 * 768 / 1024 = 14.4.
    for (const Case& c :
         {Case{{1280, 720}, {19.2f, 10.8f}}, Case{{2400, 1080}, {24, 10.8f}}, Case{{1024, 768}, {19.2f, 14.4f}}}) {
        Resize(c.screen);
        const Vec2 corner = Vec2(1, 0) + c.visible / 2.0f;
        EXPECT_LT(Distance(camera.ScreenToWorld(c.screen), corner), 1e-3f);
        EXPECT_LT(Distance(camera.WorldToViewport(corner), {1, 1}), 1e-3f);
        EXPECT_LT(Distance(camera.View().Point(corner), c.screen), 1e-2f);
    }

    EXPECT_EQ(Camera::Main(), &camera);
    camera.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, AShakeFadesAndMovesOnlyThePicture)
{
    CameraShake shake;
    shake.delay = 0.1f;
    shake.duration = 0.4f;
    shake.FetchCameras();
    shake.StartShake();
    const Vec2 atRest = camera.WorldToScreen({0, 0});
    // The shake may move View, which places the picture, but not WorldToScreen, so that pointer
    // positions do not tremble with it.
    const auto pixelsOffAt = [&](float elapsed) {
        shake.Animate(elapsed);
        EXPECT_EQ(camera.WorldToScreen({0, 0}), atRest);
        return Distance(camera.View().origin, atRest);
    };

    // The shake runs from 0.1 to 0.5 seconds: 0.05 is still in the delay, 0.48 is nearly faded out
    // and 0.6 is past the end.
    EXPECT_EQ(pixelsOffAt(0.05f), 0);
    const float early = pixelsOffAt(0.15f);
    EXPECT_GT(early, 0);
    EXPECT_EQ(pixelsOffAt(0.15f), early) << "a paused game does not tremble";
    EXPECT_LT(pixelsOffAt(0.48f), 1);
    EXPECT_TRUE(shake.IsShaking());
    EXPECT_EQ(pixelsOffAt(0.6f), 0);
    EXPECT_FALSE(shake.IsShaking());
}

} // namespace
} // namespace tapgrove

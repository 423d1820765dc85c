/*
 * Checks how a canvas scales to the screen, and that what is drawn and what a pointer hits agree.
 * Tests spawn a canvas from JSON, change the screen or a component, then compare world rectangles,
 * captured pixels and hit results. World rectangles are in screen pixels, while sizes in the JSON
 * are canvas units that the scale factor converts.
 */
#include "engine/ui/Canvas.h"

#include "engine/content/Types.h"
#include "engine/platform/Bitmap.h"
#include "engine/render/Rendering.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiCanvases.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/controls/Button.h"

#include <set>

namespace tapgrove {
namespace {

using Canvases = UiTest;

struct SizeWitness : Component {
    void OnCreate() override { rect = Owner().WorldRect(); }
    Rect rect;
};

/// As 0xRRGGBB, at a point counted from the bottom left.
int ColorAt(const Bitmap& picture, int x, int y)
{
    // Rows are stored from the top and pixels take four bytes, so y is flipped: in a picture 108
    // high, y = 54 reads row 53.
    const auto* pixel = &picture.pixels[static_cast<std::size_t>((picture.height - 1 - y) * picture.width + x) * 4];
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
}

TEST_F(Canvases, FollowTheScreenAsTheScalerSays)
{
    struct Case {
        Vec2 screen;
        std::optional<float> match;
        float scale;
        Vec2 size;
    };
    SpawnCanvas("");
    // The expected scales fit a 1920 by 1080 reference. Without a match the smaller ratio wins:
    // 960x720 gives min(0.5, 0.67) = 0.5 and a height of 720 / 0.5 = 1440. Match 0 follows the
    // width, 1 the height, and 0.5 takes the geometric middle: 2 and 0.5 give 1, not 1.25.
    for (const Case& c : {Case{{960, 540}, {}, 0.5f, {1920, 1080}}, Case{{960, 720}, {}, 0.5f, {1920, 1440}},
                          Case{{2520, 1080}, {}, 1, {2520, 1080}}, Case{{3840, 540}, 0, 2, {1920, 270}},
                          Case{{3840, 540}, 1, 0.5f, {7680, 1080}}, Case{{3840, 540}, 0.5f, 1, {3840, 540}}}) {
        canvas->Get<CanvasScaler>()->SetMatch(c.match);
        Resize(c.screen);
        Frames();
        EXPECT_FLOAT_EQ(canvas->Get<Canvas>()->ScaleFactor(), c.scale);
        EXPECT_LT(Distance(canvas->Size(), c.size), 0.01f);
        EXPECT_THAT(canvas->WorldRect(), IsRect(0, 0, c.screen.x, c.screen.y));
    }
}

TEST_F(Canvases, AreInPlaceBeforeOtherCreationSteps)
{
    Types::AddComponents<SizeWitness>();
    // The inset has to be set before spawning, because the witness records its rectangle once, in
    // OnCreate.
    GetDevice().metrics.insetMin = {40, 10};
    Resize({960, 540});
    SpawnCanvas(R"({"name": "Safe", "components": {"SizeWitness": {}, "SafeArea": {}}})");
    EXPECT_THAT(At<SizeWitness>("Safe").rect, IsRect(40, 10, 960, 540));
}

TEST_F(Canvases, DrawAndAreHitInTheSameOrder)
{
    SpawnCanvas(R"(
        {"name": "Group", "components": {"CanvasGroup": {}}, "children": [{"name": "Red", "size": 200,
            "components": {"Image": {"color": "#ff0000"}, "Canvas": {"sortingOrder": 5}}}]},
        {"name": "Blue", "size": 200, "components": {"Image": {"color": "#0000ff"}}})");
    // The scale becomes 0.1, so each 200-unit square covers 20 pixels around the centre (96, 54).
    Resize({192, 108});
    Frames();
    const auto expect = [this](int color, std::string_view hit) {
        // Just the red channel is compared, with a tolerance of 1 for blending: half-transparent
        // red over blue gives about 0x80.
        EXPECT_NEAR(ColorAt(Rendering::Capture(), 96, 54) >> 16, color >> 16, 1);
        EXPECT_EQ(UiEvents::HitTest({96, 54}), &At(hit));
    };
    expect(0x0000ff, "Blue");
    // The sorting order of 5 has no effect until this is on; before that, Blue wins as the later
    // sibling.
    At<Canvas>("Group/Red").SetOverrideSorting(true);
    expect(0xff0000, "Group/Red");
    At<CanvasGroup>("Group").SetAlpha(0.5f);
    expect(0x800080, "Group/Red");
    At<CanvasGroup>("Group").SetBlocksRaycasts(false);
    expect(0x800080, "Blue");
    At<CanvasGroup>("Group").SetBlocksRaycasts(true);
    At<Canvas>("Group/Red").SetTakesHits(false);
    expect(0x800080, "Blue");
    At<CanvasGroup>("Group").SetAlpha(0);
    expect(0x0000ff, "Blue");
    EXPECT_FALSE(UiCanvases::IsVisible(At("Group/Red")));
    EXPECT_TRUE(UiCanvases::IsVisible(At("Blue")));
}

TEST_F(Canvases, HitOnlyWhatIsReallyThere)
{
    SpawnCanvas(R"({"name": "Box", "size": 200, "rotation": 45, "components": {"Image": {}}},
                   {"name": "Words", "size": 400, "components": {"Text": {"text": "Over it"}}})");
    // The turned square reaches 141 pixels from its centre along the axes, so a point 130 to the
    // right is inside. The point 90 right and 90 up lies in the unturned square but outside the
    // turned one, and the text covering it takes no hit.
    EXPECT_EQ(UiEvents::HitTest({1090, 540}), &At("Box"));
    EXPECT_EQ(UiEvents::HitTest({1050, 630}), nullptr);
    At("Box").SetLocalScale(Vec2(0));
    EXPECT_EQ(UiEvents::HitTest({960, 540}), nullptr);
}

TEST_F(Canvases, ShowEachStateOfAButtonWithoutChangingIt)
{
    SpawnCanvas(R"({"name": "Go", "size": 200, "components": {"Image": {"color": "#40c040"}, "Button": {}}})");
    const auto colorsAtCenterAndJustOutside = [this] {
        Wait(0.5);
        EXPECT_EQ(At("Go").LocalScale(), Vec2(1));
        EXPECT_EQ(At<Graphic>("Go").GetColor().g, 0xc0 / 255.0f);
        const Bitmap picture = Rendering::Capture();
        // The button's right edge is at 960 + 100 = 1060, so the second sample lies just outside
        // it and catches what a state draws around the button.
        return std::pair(ColorAt(picture, 960, 540), ColorAt(picture, 1062, 540));
    };
    UseMouse();
    const auto normal = colorsAtCenterAndJustOutside();
    MoveTo(At("Go"));
    const auto hovered = colorsAtCenterAndJustOutside();
    Press(At("Go"));
    const auto pressed = colorsAtCenterAndJustOutside();
    At<Button>("Go").SetInteractable(false);
    const auto disabled = colorsAtCenterAndJustOutside();
    EXPECT_EQ((std::set{normal, hovered, pressed, disabled}.size()), 4u);
    // The button is still disabled and the mouse still down, yet it must look as it did at first.
    At<Button>("Go").SetShowsState(false);
    EXPECT_EQ(colorsAtCenterAndJustOutside(), normal);
}

} // namespace
} // namespace tapgrove

/*
 * Draws onto a small screen, captures it as a bitmap and compares exact colours and the rectangles
 * they cover. The fixture restarts the engine on a content folder of its own, with pictures whose
 * proportions make the expected pixels easy to work out. Most tests then paint through an overlay,
 * and a few spawn objects in front of a camera. The tests of rasters and worker threads go frame
 * by frame instead and look at what the shared picture has stored, because when a raster is made
 * matters there, not how it looks.
 */
#include "engine/render/Rendering.h"

#include "engine/platform/Files.h"
#include "engine/render/Painter.h"
#include "engine/render/Recording.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/raster/Picture.h"
#include "engine/render/text/TextLayout.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace tapgrove {
namespace {

using Rgb = std::uint32_t;

constexpr Rgb Black = 0x000000;
constexpr Rgb White = 0xffffff;
constexpr Rgb Red = 0xff0000;
constexpr Rgb Blue = 0x0000ff;

// Rows are stored from the top down while the tests count y upwards, so the row is flipped: (0, 0)
// is the first pixel of the last row, at byte 107 * 192 * 4 = 82176 on the usual screen. The
// fourth byte is ignored.
Rgb PixelAt(const Bitmap& shot, int x, int y)
{
    const std::uint8_t* pixel = &shot.pixels.at(((shot.height - 1 - y) * shot.width + x) * 4);
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
}

/// The pixels of one colour, and the smallest rectangle round them.
struct Patch {
    // Only exact matches count, so blended edge pixels belong to no patch. Without a match the
    // count stays 0 and the bounds keep their default.
    Patch(const Bitmap& shot, Rgb color)
    {
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) {
                const Rect pixel{Vec2(x, y), Vec2(x + 1, y + 1)};
                // The first match replaces the default bounds; joining with them would stretch the
                // patch to a rectangle that was never drawn.
                if (PixelAt(shot, x, y) == color)
                    bounds = count++ == 0 ? pixel : bounds.Joined(pixel);
            }
        }
    }

    int count = 0;
    Rect bounds;
};

/// A screen of 192 x 108, where a world unit is 10 pixels, and a content folder with a few plain pictures.
class RenderingTest : public EngineTest {
protected:
    RenderingTest()
    {
        options.contentFolder = Files::Join(options.dataFolder, "content");
        // Content::PathOf still leads to the shipped content here, because the new folder takes
        // effect with the restart. The copying therefore has to come first.
        Write("project.json", Files::Read(Content::PathOf("project.json")));
        for (const std::string& text : Content::List("text", ".json"))
            Write("text/" + text + ".json", Files::Read(Content::PathOf("text/" + text + ".json")));
        // Blue, with a red corner at the top left.
        Write("art/flag.svg", R"(<svg width="300" height="300" viewBox="0 0 300 300" data-pivot="0 300"
            data-slice="100 100 100 100"><path d="M0 0H300V300H0z" fill="#00f"/><path d="M0 0H100V100H0z" fill="#f00"/></svg>)");
        Write("art/disc.svg", R"(<svg width="200" height="200"><circle cx="100" cy="100" r="99" fill="#fff"/></svg>)");
        Restart();
        Resize({192, 108});
    }

    void Write(const std::string& file, std::string_view text) const
    {
        Files::Replace(Files::Join(options.contentFolder, file), text);
    }

    // The overlay stays set after the capture, until another replaces it. Tests that need many
    // frames set it once and call DrawFrames.
    static Bitmap Paint(std::function<void(Painter&)> draw)
    {
        Rendering::SetOverlay(std::move(draw));
        return Rendering::Capture();
    }

    /// As in a window, with the workers' turn after each.
    void DrawFrames(int count)
    {
        for (int i = 0; i < count; ++i) {
            Rendering::Draw();
            Frames();
        }
    }

    // Load hands out the same picture that the sprites draw with, so this sees the rasters made
    // for them.
    static std::size_t RastersOf(std::string_view name) { return Picture::Load(name)->rasters.size(); }

    const Affine tenth = Affine::From({0, 0}, 0, Vec2(0.1f));
};

TEST_F(RenderingTest, AFaultyPictureIsAContentError)
{
    Write("art/sizeless.svg", "<svg></svg>");
    Write("art/pivot.svg", R"(<svg width="9" height="9" data-pivot="1"></svg>)");
    // The first and third borders add up to 10, more than the picture's 9; the pivot above lacks
    // its second number.
    Write("art/slice.svg", R"(<svg width="9" height="9" data-slice="5 0 5 0"></svg>)");
    for (const std::string name : {"missing", "sizeless", "pivot", "slice"}) {
        const auto spawn = [&] {
            Content::Spawn(R"({"name": "Thing", "components": {"SpriteRenderer": {"sprite": ")" + name + R"("}}})");
        };
        EXPECT_THAT(spawn, testing::ThrowsMessage<ContentError>(
                               testing::AllOf(testing::HasSubstr(name + ".svg"), testing::HasSubstr("Thing"))));
    }
}

TEST_F(RenderingTest, FillsARectangleInEachWay)
{
    const Sprite flag = Sprite::Load("flag");
    const Rect rect{{0, 0}, {600, 450}};
    struct Case {
        std::function<void(Painter&)> draw;
        Rect red;
        Rect blue;
    };
    // At a tenth, the flag is 30 pixels wide with a red corner of 10, and the rectangle is 60 x
    // 45. Stretching scales the corner by 2 and 1.5 to 20 x 15, and slicing keeps it at 10 x 10.
    // Tiling starts at the bottom left, so red shows at x 0 and 30, and the second row is cut off
    // below its red part.
    for (const Case& c : std::vector<Case>{
             {[&](Painter& p) { p.Draw(flag, tenth); }, {{0, 20}, {10, 30}}, {{0, 0}, {30, 30}}},
             {[&](Painter& p) { p.DrawStretched(flag, tenth, rect); }, {{0, 30}, {20, 45}}, {{0, 0}, {60, 45}}},
             {[&](Painter& p) { p.DrawSliced(flag, tenth, rect); }, {{0, 35}, {10, 45}}, {{0, 0}, {60, 45}}},
             {[&](Painter& p) {
                  // The two side borders need 20 pixels but only 10 are there, so each is squeezed
                  // to 5. The height has room and keeps its 10.
                  p.DrawSliced(flag, tenth, {{0, 0}, {100, 450}});
              },
              {{0, 35}, {5, 45}},
              {{0, 0}, {10, 45}}},
             {[&](Painter& p) { p.DrawTiled(flag, tenth, rect); }, {{0, 20}, {40, 30}}, {{0, 0}, {60, 45}}},
             {[&](Painter& p) {
                  // The left half of the picture covers just the left half of the rectangle, with
                  // the red corner where the full stretched picture has it.
                  p.DrawPart(flag, tenth, rect, {{0, 0}, {0.5f, 1}});
              },
              {{0, 30}, {20, 45}},
              {{0, 0}, {30, 45}}},
         }) {
        const Bitmap shot = Paint(c.draw);
        const Rect red = Patch(shot, Red).bounds;
        // Filtering blurs the inner edges by up to a pixel.
        EXPECT_LT(Distance(red.min, c.red.min) + Distance(red.max, c.red.max), 2.1f) << c.red.max.x;
        // Blue reaches the outer edges on all sides, so its bounds are those of the whole drawing,
        // red corner included.
        EXPECT_EQ(Patch(shot, Blue).bounds, c.blue);
        EXPECT_EQ(Patch(shot, Black).count, 192 * 108 - c.blue.max.x * c.blue.max.y) << "no seam, no spill";
    }
}

TEST_F(RenderingTest, EdgesHaveNoDarkFringe)
{
    const Bitmap shot = Paint([](Painter& painter) {
        // White lies on white, at a fractional position and a slant. If the filter mixed in black
        // from the transparent pixels round the disc, its rim would turn grey and the count would
        // drop.
        painter.FillRect({}, {{0, 0}, painter.ScreenSize()}, {});
        painter.Draw(Sprite::Load("disc"), Affine::From({50.3f, 50.3f}, 20, Vec2(0.3f)));
    });
    EXPECT_EQ(Patch(shot, White).count, 192 * 108);
}

TEST_F(RenderingTest, SortsByOrderThenByFeetAndKeepsGroupsTogether)
{
    Content::Spawn(R"({"name": "Camera", "components": {"Camera": {}}})");
    SceneObject& human = Content::Spawn(R"({"name": "Human", "components": {"SortGroup": {}}, "children": [
        {"name": "Head", "position": [0, 2], "components": {"SpriteRenderer": {"sprite": "square", "size": 9, "color": "#ff0000", "sortingOrder": 9}}},
        {"name": "Body", "components": {"SpriteRenderer": {"sprite": "square", "size": 9}}}]})");
    SceneObject& tree = Content::Spawn(
        R"({"name": "Tree", "position": [0, 1], "components": {"SpriteRenderer": {"sprite": "square", "size": 9, "color": "#0000ff"}}})");
    const auto front = [] { return PixelAt(Rendering::Capture(), 96, 54); };

    // The human's feet are at 0 and the tree's at 1, so the human is in front. At -1 the tree
    // covers even the head, whose order of 9 counts only inside its group. The tree's own order of
    // -1 then outweighs its feet.
    EXPECT_EQ(front(), Red);
    tree.SetPosition({0, -1});
    EXPECT_EQ(front(), Blue);
    tree.Get<Renderer>()->sortingOrder = -1;
    EXPECT_EQ(front(), Red);
    human.FindChild("Head")->SetActive(false);
    EXPECT_EQ(front(), White);
    human.Destroy();
    // Destroy takes effect at the end of the frame.
    Frames();
    EXPECT_EQ(front(), Blue);
}

TEST_F(RenderingTest, ASpriteRenderersBoundsAreWhereItDraws)
{
    Content::Spawn(R"({"name": "Camera", "components": {"Camera": {}}})");
    const SceneObject& flag = Content::Spawn(
        R"({"name": "Flag", "position": [1, -2], "scale": 2, "components": {"SpriteRenderer": {"sprite": "flag", "flipX": true}}})");

    // The flag is 3 units wide and doubled to 6. Its pivot is the bottom left, and flipping turns
    // it about that point, so it reaches from x = 1 back to -5. On screen that is 96 - 50 = 46 to
    // 96 + 10 = 106.
    EXPECT_EQ(flag.Get<Renderer>()->Bounds(), (Rect{{-5, -2}, {1, 4}}));
    const Bitmap shot = Rendering::Capture();
    EXPECT_EQ(Patch(shot, Blue).bounds, (Rect{{46, 34}, {106, 94}}));
    EXPECT_EQ(PixelAt(shot, 100, 90), Red);
}

TEST_F(RenderingTest, RasterisesForSizesAtRestButNotForThoseOnTheWay)
{
    const Sprite disc = Sprite::Load("disc");
    float scale = 0;
    Rendering::SetOverlay([&](Painter& painter) {
        painter.Draw(disc, Affine::From({50, 50}, 0, Vec2(scale * painter.ScreenSize().y / 1080)));
    });

    // The size changes with every frame, so the first raster has to serve all the way. A second
    // one is made only after the disc has kept its size for a while.
    for (scale = 0.1f; scale < 3; scale += 0.1f)
        DrawFrames(1);
    EXPECT_EQ(RastersOf("disc"), 1u);
    DrawFrames(30);
    EXPECT_EQ(RastersOf("disc"), 2u);

    const int generation = Picture::Load("disc")->generation;
    // A window being dragged changes the scale in each frame too. The generation must hold until
    // the size has settled, or every step of the drag would rasterise anew.
    for (float height = 110; height < 200; height += 3) {
        Resize({400, height});
        DrawFrames(1);
    }
    EXPECT_EQ(Picture::Load("disc")->generation, generation);
    DrawFrames(30);
    EXPECT_NE(Picture::Load("disc")->generation, generation);
}

TEST_F(RenderingTest, AWorkerThreadWarmsUpThePicturesInUse)
{
    const Sprite held = Sprite::Load("flag");
    // This sprite is gone at the end of the line, so the disc is loaded but not in use and gets no
    // raster. The held flag gets one although nothing draws it.
    Sprite::Load("disc");
    Rendering::Draw();
    EXPECT_EQ(RastersOf("flag"), 0u);
    DrawFrames(3);
    EXPECT_EQ(RastersOf("flag"), 1u);
    EXPECT_EQ(RastersOf("disc"), 0u);
}

TEST_F(RenderingTest, ALargePictureIsADraftUntilAWorkerThreadHasMadeIt)
{
    Resize({480, 270});
    const Sprite disc = Sprite::Load("disc");
    Rendering::SetOverlay([&](Painter& painter) { painter.Draw(disc, Affine::From({0, 0}, 0, Vec2(1))); });
    // The sprite above keeps the picture alive, so this reference stays good after the handle
    // returned by Load is gone.
    const auto& rasters = Picture::Load("disc")->rasters;
    DrawFrames(1);
    ASSERT_EQ(rasters.size(), 1u);
    // The first frame makes do with a coarser raster. The one at full scale is there a frame
    // later, after the workers' turn.
    EXPECT_LT(rasters[0].scale, 3.5f);
    DrawFrames(1);
    ASSERT_EQ(rasters.size(), 2u);
    EXPECT_FLOAT_EQ(rasters[1].scale, 4);
}

TEST_F(RenderingTest, ARecordingStandsInWhileOnlyThePlaceChanges)
{
    Recording recording;
    int drawn = 0;
    const auto paint = [&](Vec2 at, float scale, Color tint) {
        const Affine toScreen = Affine::From(at, 0, Vec2(scale));
        const Bitmap shot = Paint([&](Painter& painter) {
            painter.DrawRecorded(recording, toScreen, tint, [&] {
                ++drawn;
                painter.FillRect(toScreen, {{0, 0}, {10, 10}}, tint);
            });
        });
        return Patch(shot, tint == Color() ? White : Red).bounds;
    };

    // Recorded wholly off screen, yet replayed complete at the next place: the recording must not
    // leave out what was invisible when it was made.
    paint({-500, 0}, 1, {});
    EXPECT_EQ(paint({20, 30}, 1, {}), (Rect{{20, 30}, {30, 40}}));
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(paint({20, 30}, 2, {}), (Rect{{20, 30}, {40, 50}}));
    EXPECT_EQ(paint({20, 30}, 2, {1, 0, 0}), (Rect{{20, 30}, {40, 50}}));
    Rendering::UnloadUnusedAssets();
    EXPECT_EQ(paint({20, 30}, 2, {1, 0, 0}), (Rect{{20, 30}, {40, 50}}));
    // One drawing for the first use, and one more each for the new scale, the new tint and the
    // freed assets.
    EXPECT_EQ(drawn, 4);
}

TEST_F(RenderingTest, TextIsAlignedOutlinedAndTheSameAfterItsTexturesAreFreed)
{
    TextLayout text;
    const auto paint = [&](std::string_view shown, TextAlign align) {
        text.Set(shown, {.fontSize = 600, .align = align, .outlineWidth = 40, .outlineColor = {1, 0, 0}});
        // At a tenth, the box spans 10 to 182 pixels, with its centre at (96, 54), the font size
        // is 60 and the outline 4.
        return Paint([&](Painter& painter) { painter.DrawText(text, tenth, {{100, 0}, {1820, 1080}}); });
    };

    for (const std::string_view shown : {"H", "田"}) {
        const Bitmap shot = paint(shown, TextAlign::Center);
        const Rect fill = Patch(shot, White).bounds;
        const Rect outline = Patch(shot, Red).bounds;
        EXPECT_LT(Distance(fill.Center(), {96, 54}), 3) << shown;
        EXPECT_LT(Distance(outline.min, fill.min - 4.0f) + Distance(outline.max, fill.max + 4.0f), 2) << shown;
        EXPECT_NEAR(Patch(paint(shown, TextAlign::Left), White).bounds.min.x, 15, 4) << shown;

        Rendering::UnloadUnusedAssets();
        // The glyphs have to be made again after the unloading, and must match the first capture
        // in every pixel.
        EXPECT_TRUE(paint(shown, TextAlign::Center) == shot) << shown;
    }
}

} // namespace
} // namespace tapgrove

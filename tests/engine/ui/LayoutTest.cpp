/*
 * Checks where layout groups put their children and that a box fitted to its text settles in one
 * rebuild. Boxes are spawned from JSON and laid out either by a frame or by RebuildNow, then their
 * rectangles or sizes are compared. Child sizes are 100x50 for A and 60x80 for B unless a case
 * overrides them.
 */
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiTest.h"

namespace tapgrove {
namespace {

using Layout = UiTest;

TEST_F(Layout, GroupsPlaceTheirChildren)
{
    struct Case {
        std::string group;
        std::string elementOfB;
        Rect a;
        Rect b;
    };
    // Worked example for the first case: 100 + 20 + 60 = 180 is centred in 400, so A starts at 110
    // and B at 230. In the fourth, padding leaves a height of 280; A keeps 50 and the flexible B
    // takes the other 230.
    const Case cases[] = {
        {R"("spacing": 20)", "", {{110, 125}, {210, 175}}, {{230, 110}, {290, 190}}},
        {R"("align": [0, 1], "padding": [10, 20, 30, 40])", "", {{10, 230}, {110, 280}}, {{110, 200}, {170, 280}}},
        {R"("direction": "Column", "align": [1, 0], "spacing": 10)",
         "",
         {{300, 90}, {400, 140}},
         {{340, 0}, {400, 80}}},
        {R"("direction": "Column", "controlWidth": true, "padding": 10)",
         R"("flexible": [0, 1])",
         {{10, 240}, {390, 290}},
         {{10, 10}, {390, 240}}},
        {"", R"("preferred": [200, 100])", {{50, 125}, {150, 175}}, {{150, 100}, {350, 200}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group + c.elementOfB);
        // The box sits at the screen's bottom left, so world and box coordinates agree. A's own
        // anchor must not matter, and the inactive child must take up no room.
        SpawnCanvas(R"({"name": "Box", "anchor": [0, 0], "size": [400, 300], "components": {"LayoutGroup": {)" +
                    c.group +
                    R"(}}, "children": [{"name": "A", "anchor": [1, 1], "size": [100, 50]},
                       {"name": "Hidden", "size": 500, "active": false},
                       {"name": "B", "size": [60, 80], "components": {"LayoutElement": {)" +
                    c.elementOfB + "}}}]}");
        Frames();
        EXPECT_THAT(At("Box/A").WorldRect(), IsRect(c.a.min.x, c.a.min.y, c.a.max.x, c.a.max.y));
        EXPECT_THAT(At("Box/B").WorldRect(), IsRect(c.b.min.x, c.b.min.y, c.b.max.x, c.b.max.y));
    }
}

TEST_F(Layout, ATooltipHasItsFinalSizeAfterOneRebuild)
{
    SpawnCanvas(R"({"name": "Tip", "components": {"FitToContent": {"maxWidth": 400},
        "LayoutGroup": {"direction": "Column", "padding": 20, "controlWidth": true, "controlHeight": true}},
        "children": [{"name": "Words", "components": {"Text": {"fontSize": 30, "lineHeight": 1}}}]})");
    Text& words = At<Text>("Tip/Words");
    const auto sizeFor = [&](std::string_view text) {
        words.SetText(text);
        UiLayout::RebuildNow(At("Tip"));
        const Vec2 size = At("Tip").Size();
        EXPECT_EQ(words.FittedFontSize(), 30);
        EXPECT_FALSE(words.Overflows());
        // A normal frame after the forced rebuild must change nothing, or the tooltip would
        // visibly jump.
        Frames();
        EXPECT_EQ(At("Tip").Size(), size);
        return size;
    };
    // Height depends on where the text wraps, so the width must be settled first. With 20 of
    // padding on each side, 360 is left for the words; three lines of 30 make at least 130 in
    // height.
    const Vec2 wrapped = sizeFor("A long description that cannot stand on one line of a tooltip");
    EXPECT_NEAR(wrapped.x, 400, 0.1);
    EXPECT_GE(wrapped.y, 40 + 3 * 30);
    const Vec2 small = sizeFor("Two words");
    EXPECT_LT(small.x, 240);
    EXPECT_NEAR(small.y, 40 + 30, 2);
}

} // namespace
} // namespace tapgrove

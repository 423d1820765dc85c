/*
 * Checks the tooltip that a press brings up, the variant that follows the pointer, the swelling of
 * an element under the pointer and the tap hint above a human. The constructor spawns a camera, a
 * canvas and a miner; the tests then move, press and release a pointer and let time pass. The
 * tooltip is read through Shown(), which tells its text from its being hidden.
 */
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/presentation/tooltips/HoverTooltipUI.h"
#include "game/presentation/tooltips/TapTutorialUI.h"
#include "game/units/humans/HumanBase.h"
#include "support/EngineTest.h"

namespace tapgrove {
namespace {

class Tooltips : public EngineTest {
protected:
    Tooltips()
    {
        // The lamp has its own collider 3 units from the miner, so a press on it must find its way
        // up to the miner. The cover is inactive at first, since it would otherwise lie over the
        // miner and catch the pointer.
        Content::Spawn(R"([
            {"name": "Camera", "components": {"Camera": {}, "TweenService": {}, "HoverInfoController": {}}},
            {"name": "Canvas", "components": {"Canvas": {}}, "children": [
                {"template": "ui/Tooltip", "position": [0, 400]},
                {"name": "Cover", "size": [400, 400], "active": false, "components": {"Image": {}, "HoverScaleEffect": {}}}]},
            {"template": "units/Miner", "name": "Miner", "children": [
                {"name": "Lamp", "position": [3, 0], "components": {"CircleCollider": {}}}]}])");
        canvas = Scene::FindObject("Canvas");
        miner = Scene::Find<HumanBase>();
        Wait(1);
    }

    // Goes by the alpha in effect at the tooltip and not by its text, because a hidden tooltip may
    // still hold its last words.
    std::string Shown() const
    {
        const SceneObject& tooltip = *canvas->FindChild("Tooltip");
        return CanvasGroup::AlphaAt(tooltip) > 0 ? tooltip.GetInChildren<Text>()->GetText() : "(hidden)";
    }

    Ref<TapTutorialUI> PointAtMiner() const
    {
        auto& hint = *Instantiate(Content::LoadTemplate("ui/TapHint"), {.parent = canvas}).Get<TapTutorialUI>();
        hint.Initialize(miner, nullptr);
        return hint;
    }

    Ref<SceneObject> canvas;
    Ref<HumanBase> miner;
};

TEST_F(Tooltips, StayWhileTheFingerIsDownAndTwoSecondsLonger)
{
    const SceneObject& lamp = *miner->Owner().FindChild("Lamp");
    MoveTo(lamp);
    Wait(0.2);
    EXPECT_EQ(Shown(), "(hidden)") << "a hovering mouse shows none";

    Press(lamp);
    Wait(0.2);
    EXPECT_EQ(Shown(), miner->GetHoverInfo());
    EXPECT_EQ(canvas->FindChild("Tooltip")->AnchoredPosition(), Vec2(0, 400));
    // The pointer leaves the lamp and three seconds pass, more than the two of the delay. The
    // tooltip must stay since the finger is still down; the delay counts from the release, with
    // checks at 1.8 and 2.2 seconds.
    MoveTo({20, 20});
    Wait(3);
    Release();
    Wait(1.8);
    EXPECT_EQ(Shown(), miner->GetHoverInfo());
    Wait(0.4);
    EXPECT_EQ(Shown(), "(hidden)");
}

TEST_F(Tooltips, DoNotAppearInAPauseOrThroughAPanel)
{
    Time::SetScale(0);
    Press(*miner);
    Wait(0.5);
    EXPECT_EQ(Shown(), "(hidden)");

    // The finger is still down on the miner. The cover has to be there before time runs again, or
    // the tooltip would appear for want of a panel.
    canvas->FindChild("Cover")->SetActive(true);
    Time::SetScale(1);
    Wait(0.5);
    EXPECT_EQ(Shown(), "(hidden)");
}

TEST_F(Tooltips, OneThatFollowsThePointerStaysOnScreen)
{
    // With the pivot at the top left, Position() is the very corner that the cases state.
    SceneObject& box = *Content::Spawn(R"({"name": "Other", "components": {"Canvas": {}}, "children": [
        {"name": "Box", "pivot": [0, 1], "components": {"Text": {}, "HoverTooltipUI": {"infoText": ".", "followCursor": true}}}]})")
                            .FindChild("Box");
    struct Case {
        Vec2 size, pointer, topLeft;
    };
    // The corner sits 16 right of and 16 below the pointer. At (1900, 20) the box would leave the
    // screen, so it is pushed back to 1920 - 200 = 1720 and up to its own height of 100. A box of
    // 3000 cannot fit, and its left edge is the one kept on screen.
    for (const Case& c : {Case{{200, 100}, {500, 500}, {516, 484}}, Case{{200, 100}, {1900, 20}, {1720, 100}},
                          Case{{3000, 100}, {500, 500}, {0, 484}}}) {
        box.SetSize(c.size);
        box.Get<HoverTooltipUI>()->Show("Words", c.pointer);
        EXPECT_LT(Distance(box.Position(), c.topLeft), 0.01f) << c.pointer.x << " " << c.size.x;
    }
}

TEST_F(Tooltips, AnElementSwellsUnderThePointer)
{
    SceneObject& cover = *canvas->FindChild("Cover");
    cover.SetActive(true);
    MoveTo(cover);
    Wait(0.2);
    EXPECT_FLOAT_EQ(cover.LocalScale().x, 1.05f);
    MoveTo({20, 20});
    // There is no Wait here: the size is back as soon as the pointer has left.
    EXPECT_EQ(cover.LocalScale(), Vec2(1));
}

TEST_F(Tooltips, TheTapHintFollowsItsHumanForTwoSecondsOfGameTime)
{
    const Ref<TapTutorialUI> hint = PointAtMiner();
    miner->Owner().SetPosition({2, 0});
    Wait(1.5);
    // The middle of the screen is at 960 and a unit takes 100 pixels, so 2 units to the right give
    // 1160.
    EXPECT_NEAR(hint->Owner().Position().x, 1160, 0.5);
    Time::SetScale(0);
    // Five seconds of pause do not count; 1.5 before and 0.6 after make 2.1, just past the limit
    // of two.
    Wait(5);
    EXPECT_TRUE(hint);
    Time::SetScale(1);
    Wait(0.6);
    EXPECT_FALSE(hint);
}

TEST_F(Tooltips, TheTapHintGoesAtOnceWhenItsHumanIsKilled)
{
    const Ref<TapTutorialUI> hint = PointAtMiner();
    // Far less than two seconds have passed, so only the death can have removed the hint.
    miner->TakeLethalDamage();
    Frames();
    EXPECT_FALSE(hint);
}

} // namespace

} // namespace tapgrove

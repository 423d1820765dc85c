/*
 * Checks which components receive pointer events, and in what order, during clicks, drags, drops
 * and hovering. Small test components report to one shared list through Hear; the tests drive a
 * finger or mouse and compare the joined list. Heard empties the list, so every comparison covers
 * just what happened since the previous one.
 */
#include "engine/content/Types.h"
#include "engine/core/Strings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiTest.h"

namespace tapgrove {
namespace {

// Shared by the whole program run rather than owned by a fixture, so the PointerEvents constructor
// clears it.
std::vector<std::string> heard;

void Hear(const Component& component, const std::string& what)
{
    heard.push_back(component.Owner().Name() + " " + what);
}

struct TestCard : Component, ClickHandler, DragHandler {
    void OnPointerClick(const PointerEvent&) override { Hear(*this, "click"); }
    void OnDrag(const PointerEvent& event) override { Owner().SetPosition(Owner().Position() + event.delta); }
    void OnEndDrag(const PointerEvent&) override { Hear(*this, "end"); }

    void OnBeginDrag(const PointerEvent&) override
    {
        Hear(*this, "begin");
        // The card follows the pointer and would cover the slot beneath; letting hits through is
        // what allows the drop to find it. Nothing here turns this back on, so tests that press
        // the card again must do so.
        Owner().GetOrAdd<CanvasGroup>().SetBlocksRaycasts(false);
    }
};

struct TestSlot : Component, DropHandler {
    void OnDrop(const PointerEvent& event) override
    {
        Hear(*this, "takes " + event.dragged->Name());
        // The card's OnEndDrag still runs after this and reads its owner's name.
        event.dragged->Destroy();
    }
};

struct TestHover : Component, HoverHandler, PressHandler {
    void OnPointerEnter(const PointerEvent&) override { Hear(*this, "enter"); }
    void OnPointerMove(const PointerEvent&) override { Hear(*this, "move"); }
    void OnPointerExit(const PointerEvent&) override { Hear(*this, "exit"); }
    void OnPointerDown(const PointerEvent&) override { Hear(*this, "down"); }
    void OnPointerUp(const PointerEvent&) override { Hear(*this, "up"); }
};

struct TestFaulty : Component, PressHandler {
    void OnPointerDown(const PointerEvent&) override
    {
        Owner().SetActive(false);
        throw std::runtime_error("faulty handler");
    }
};

class PointerEvents : public UiTest {
protected:
    PointerEvents()
    {
        heard.clear();
        // The types must be known before the JSON below names them.
        Types::AddComponents<TestCard, TestSlot, TestHover, TestFaulty>();
        SpawnCanvas(R"(
            {"name": "Slot", "position": [400, 0], "size": 200, "components": {"Image": {}, "TestSlot": {}}},
            {"name": "Card", "components": {"TestCard": {}}, "children": [
                {"name": "Art", "size": 200, "components": {"Image": {}}}]},
            {"name": "Outer", "position": [-500, 0], "size": 400, "components": {"Image": {}, "TestHover": {}},
             "children": [{"name": "Inner", "size": 100, "components": {"Image": {}, "TestHover": {}}}]})");
    }

    static std::string Heard() { return Join(std::exchange(heard, {}), ", "); }
};

TEST_F(PointerEvents, AClickBubblesAndSurvivesAShakyFinger)
{
    Press({960, 540});
    // About 8 pixels of movement still counts as a click. The press lands on Art, which has no
    // handler, and the click goes up to Card.
    MoveTo({966, 545});
    Release();
    EXPECT_EQ(Heard(), "Card click");
}

TEST_F(PointerEvents, ADropComesBeforeTheEndOfItsDragEvenWhenItDestroysTheCard)
{
    Drag(At("Card"), At("Slot"));
    EXPECT_EQ(Heard(), "Card begin, Slot takes Card, Card end");
}

TEST_F(PointerEvents, ADraggedCardKeepsUpWithThePointerAndIsNotClicked)
{
    Press({960, 540});
    MoveTo({970, 540});
    MoveTo({1000, 560});
    // The card moved by the full 40 and 20 pixels, so the distance covered before the drag was
    // recognised is not lost.
    EXPECT_EQ(At("Card").Position(), Vec2(1000, 560));
    // Makes the card hittable under the pointer again, so a wrong click on release would be heard.
    At<CanvasGroup>("Card").SetBlocksRaycasts(true);
    Release();
    EXPECT_EQ(Heard(), "Card begin, Card end");
}

TEST_F(PointerEvents, AnInterruptedDragEndsOnceAndDropsNothing)
{
    struct Case {
        std::function<void()> interrupt;
        std::string heard;
    };
    const auto pause = [this] {
        Background();
        Frames();
        Foreground();
    };
    // The destroying case must stay last, since the others put the same card back for the next
    // round.
    for (const Case& c :
         {Case{pause, "Card begin, Card end"}, Case{[this] { At("Card").SetActive(false); }, "Card begin, Card end"},
          Case{[this] {
                   At("Card").Destroy();
                   Frames();
               },
               "Card begin, Card end"}}) {
        Press(At("Card"));
        MoveTo(At("Slot"));
        c.interrupt();
        Frames();
        Release();
        EXPECT_EQ(Heard(), c.heard);
        if (SceneObject* card = canvas->FindChild("Card")) {
            // Undoes what OnBeginDrag and the interruption left behind; without it the next press
            // would miss the card.
            card->Get<CanvasGroup>()->SetBlocksRaycasts(true);
            card->SetActive(true);
            card->ResetLocalPose();
            Frames();
        }
    }
}

TEST_F(PointerEvents, AMouseHoversAndALiftedFingerDoesNot)
{
    Tap(At("Outer/Inner"));
    // Enter and exit reach the parent as well, but down and up stop at Inner, the first handler
    // found.
    EXPECT_EQ(Heard(), "Inner enter, Outer enter, Inner down, Inner up, Inner exit, Outer exit");
    Frames();
    EXPECT_FALSE(UiEvents::IsPointerOverUi());

    UseMouse();
    MoveTo(At("Outer/Inner"));
    // Outer spans x from 260 to 660 and Inner 410 to 510, so this point has left Inner but not
    // Outer.
    MoveTo({300, 540});
    EXPECT_EQ(Heard(), "Inner enter, Outer enter, Inner exit, Outer move");
    At("Outer").SetActive(false);
    // The mouse has not moved; a frame alone must notice that its target is gone.
    Frames();
    EXPECT_EQ(Heard(), "Outer exit");
}

TEST_F(PointerEvents, APressStaysOnTheInterfaceWhenItsHandlerHidesItAndThrows)
{
    At("Slot").Add<TestFaulty>();
    Press(At("Slot"));
    // The slot is already hidden, but the press began on it and still belongs to the interface.
    // The second press finds nothing there.
    EXPECT_TRUE(UiEvents::IsPointerOverUi());
    EXPECT_TRUE(TakeError("faulty handler"));
    Release();
    Press(At("Slot"));
    EXPECT_FALSE(UiEvents::IsPointerOverUi());
}

} // namespace
} // namespace tapgrove

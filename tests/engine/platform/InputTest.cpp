/*
 * Feeds raw events to the test device and checks, one frame at a time, how Input spreads them out
 * so that a quick press, release or key is never lost.
 */
#include "engine/platform/Input.h"

#include "support/EngineTest.h"

namespace tapgrove {
namespace {

using Kind = DeviceEvent::Kind;
using InputTest = EngineTest;

TEST_F(InputTest, ATapWithinOneFrameIsSeenWhereItHappened)
{
    // The press takes the move before it into its frame. The release waits for the second frame
    // and the last move for the third, so the game sees each at its own place.
    GetDevice().Send({Kind::Move, {1, 1}});
    GetDevice().Send({Kind::Press, {10, 20}});
    GetDevice().Send({Kind::Release, {11, 21}});
    GetDevice().Send({Kind::Move, {500, 500}});

    Frames();
    EXPECT_TRUE(Input::WasPressed() && Input::IsPressed() && !Input::WasReleased());
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 20));
    Frames();
    EXPECT_TRUE(!Input::WasPressed() && !Input::IsPressed() && Input::WasReleased());
    EXPECT_EQ(Input::PointerPosition(), Vec2(11, 21));
    Frames();
    EXPECT_FALSE(Input::WasReleased());
    EXPECT_EQ(Input::PointerPosition(), Vec2(500, 500));
}

TEST_F(InputTest, OnlyAMouseOverTheAppHovers)
{
    // A tap leaves no pointer behind, so hovering starts with the mouse move.
    Tap({10, 10});
    EXPECT_FALSE(Input::IsHovering());
    MoveTo({20, 20});
    EXPECT_TRUE(Input::IsHovering());
    GetDevice().Send({Kind::Leave});
    Frames();
    EXPECT_FALSE(Input::IsHovering());
}

TEST_F(InputTest, FastTypingKeepsItsOrderAndLosesNoKey)
{
    for (const std::string typed : {"a", "b", "<", "<", "c"}) {
        GetDevice().Send(typed == "<" ? DeviceEvent{.kind = Kind::Key, .key = Key::Backspace}
                                      : DeviceEvent{.kind = Kind::Text, .text = typed});
    }

    // Neighbouring texts are joined, but a key gets a frame to itself: "ab" in the first, a
    // backspace in the second and third, "c" in the fourth, nothing in the fifth.
    std::string frames;
    for (int i = 0; i < 5; ++i) {
        Frames();
        frames += (Input::WasKeyPressed(Key::Backspace) ? "<" : "") + Input::TypedText() + "|";
    }
    EXPECT_EQ(frames, "ab|<|<|c||");
}

} // namespace
} // namespace tapgrove

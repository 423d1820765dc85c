// This program replaces `operator new` in order to count, which is why it is one of its own.

#include "engine/platform/DesktopDevice.h"
#include "engine/scene/Scene.h"
#include "game/units/overlays/HumanThoughtBubble.h"
#include "playtest/Player.h"
#include "support/ScenarioTest.h"

#include <cstdlib>

namespace {

thread_local int allocations = 0;

} // namespace

void* operator new(std::size_t size)
{
    ++allocations;
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1)))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace tapgrove {
namespace {

/// The game in a window that needs no display, so that every frame is drawn the way a player's is.
class IdleFrame : public ScenarioTest {
protected:
    IdleFrame()
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        desktop.emplace(WindowOptions{.size = Vec2(160, 90)});
        GetDevice().metrics = desktop->Metrics();
        GetDevice().window = desktop->Window();
        Launch();
    }

    ~IdleFrame() override { Quit(); }

    /// Over some seconds, once everything has slid into place and every picture is made.
    int AllocationsAtRest()
    {
        Wait(10);
        const int before = allocations;
        Wait(3);
        return allocations - before;
    }

    std::optional<DesktopDevice> desktop;
    Player player{*this};
};

TEST_F(IdleFrame, AllocatesNothingInTheMenu)
{
    player.WaitFor(Player::Prompt::Menu);
    ASSERT_GT(allocations, 0);
    EXPECT_EQ(AllocationsAtRest(), 0);
}

TEST_F(IdleFrame, AllocatesNothingOnTheField)
{
    player.StartNewGame();
    EXPECT_EQ(AllocationsAtRest(), 0) << "under the opening pick";

    player.TakeOpeningPick();
    // A thought is something that happens: it makes a bubble.
    for (HumanThoughtBubble* thoughts : Scene::FindAll<HumanThoughtBubble>())
        thoughts->Owner().SetActive(false);
    EXPECT_EQ(AllocationsAtRest(), 0) << "in the player's turn";

    MoveTo(player.Humans().at(0));
    EXPECT_EQ(AllocationsAtRest(), 0) << "with the mouse on a human";
}

} // namespace
} // namespace tapgrove

/*
 * Checks that callbacks and events survive being changed by the very code they are running.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <memory>

namespace tapgrove {
namespace {

TEST(Callback, KeepsItsCapturesWhileItReplacesItself)
{
    Action action;
    auto capture = std::make_shared<int>();
    const std::weak_ptr<int> watch = capture;
    bool wasKept = false;
    // The assignment inside drops the stored callable while it runs. The captures must last until
    // the call returns, and no longer.
    action = Action::Unbound([&, capture = std::move(capture)] {
        action = {};
        wasKept = !watch.expired();
    });
    action();
    EXPECT_TRUE(wasKept);
    EXPECT_TRUE(watch.expired());
}

TEST(Event, ARaiseReachesThoseWhoListenedWhenItBeganAndAreStillAlive)
{
    const Object first;
    auto destroyed = std::make_unique<Object>();
    const Object removed;
    std::string heard;
    Event<> event;
    // The first raise skips the destroyed listener but still reaches the removed one, and leaves
    // "added" for the second raise.
    event.Add(&first, [&] {
        heard += "first ";
        destroyed.reset();
        event.Remove(&first);
        event.Remove(&removed);
        event.Add(&first, [&] { heard += "added "; });
    });
    event.Add(destroyed.get(), [&] { heard += "destroyed "; });
    event.Add(&removed, [&] { heard += "removed "; });

    event.Raise();
    EXPECT_EQ(heard, "first removed ");
    event.Raise();
    EXPECT_EQ(heard, "first removed added ");
}

} // namespace
} // namespace tapgrove

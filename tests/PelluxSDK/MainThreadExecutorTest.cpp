/*
 * Checks the queue that carries work from any thread to the frames of the main thread. Execute
 * takes an action, Invoke an event, and Relay wraps a method so that calling it queues the call
 * with its arguments. Queued work waits until an executor exists in the scene and a frame runs.
 */
#include "PelluxSDK/Scripts/Managers/MainThreadExecutor.h"

#include "engine/platform/Workers.h"
#include "support/EngineTest.h"

#include <numeric>
#include <thread>

namespace tapgrove::Pellux {
namespace {

class MainThreadExecutorTest : public EngineTest {
protected:
    static void CreateExecutor() { SceneObject::Create("Executor").Add<MainThreadExecutor>(); }
};

// The list has no lock, so Record has to run on the thread that reads it.
class Recorder : public Object {
public:
    void Record(int number) { numbers.push_back(number); }

    std::vector<int> numbers;
};

TEST_F(MainThreadExecutorTest, EveryActionRunsUnlessItsOwnerIsGone)
{
    std::string ran;
    const Object owner;
    Event<> event;
    event.Add(&owner, [&] { ran += "event "; });
    // An empty action and a null event are accepted and do nothing.
    MainThreadExecutor::Execute({});
    MainThreadExecutor::Invoke(nullptr);
    // Queued ahead of the others to show that an exception is logged and does not stop the actions
    // behind it.
    MainThreadExecutor::Execute({&owner, [] { throw std::runtime_error("an action failed"); }});
    // The owner is a temporary that dies at the end of this statement, before any frame can run
    // the action.
    MainThreadExecutor::Execute({std::make_unique<Object>().get(), [&] { ran += "orphan "; }});
    // An action queued by a running one waits for the next frame, so "later" is missing after the
    // first.
    MainThreadExecutor::Execute(Action::Unbound([&] {
        ran += "free ";
        MainThreadExecutor::Execute({&owner, [&] { ran += "later"; }});
    }));
    MainThreadExecutor::Invoke(&event);
    Frames();
    EXPECT_EQ(ran, "");

    // Actions queued before there was an executor were kept, and run now in the order they came.
    CreateExecutor();
    Frames();
    EXPECT_EQ(ran, "free event ");
    EXPECT_TRUE(TakeError("an action failed"));
    Frames();
    EXPECT_EQ(ran, "free event later");
}

TEST_F(MainThreadExecutorTest, CallsFromAnotherThreadArriveInOrderWhileFramesRun)
{
    CreateExecutor();
    std::vector<int> sent(2000);
    std::iota(sent.begin(), sent.end(), 0);
    Recorder recorder;
    std::thread sender([&sent, relay = MainThreadExecutor::Relay(&recorder, &Recorder::Record)] {
        for (const int number : sent)
            relay(number);
    });
    Frames(100);
    sender.join();
    // Takes the calls that were sent after the last of the hundred frames.
    Frames();
    EXPECT_EQ(recorder.numbers, sent);
}

TEST_F(MainThreadExecutorTest, ACompletionDuringShutdownIsDropped)
{
    CreateExecutor();
    Recorder recorder;
    // The worker holds its call back until shutdown has begun, so the relay is used at the very
    // moment under test.
    Workers::RunApart([relay = MainThreadExecutor::Relay(&recorder, &Recorder::Record)] {
        while (!Workers::IsStopping())
            std::this_thread::yield();
        relay(1);
    });
    Workers::Dispatch();

    Restart();
    // A new executor would run anything still queued, and the recorder is still alive. An empty
    // list therefore means that the call was dropped, not delayed.
    CreateExecutor();
    Frames();
    EXPECT_TRUE(recorder.numbers.empty());
}

} // namespace
} // namespace tapgrove::Pellux

/*
 * Starts coroutines on two components, a host and a guest, and checks when they run, wait, stop
 * and fail. The actor's routines leave notes in the diary, and the order of the notes is the
 * result. Who starts a routine and whose method it is are kept apart on purpose, since either
 * component can be the one that goes away.
 */
#include "engine/core/ScopeExit.h"
#include "engine/core/Time.h"
#include "engine/scene/Probe.h"

namespace tapgrove {
namespace {

using testing::ElementsAre;

class Actor : public Component {
public:
    Routine Nap(float seconds)
    {
        // Lives in the coroutine's frame, so it notes "tidies" both when the routine finishes and
        // when it is stopped halfway.
        const ScopeExit tidy([this] { Diary::Note(Owner().Name() + " tidies"); });
        Diary::Note("asleep");
        if (seconds > 0)
            co_await Seconds(seconds);
        Diary::Note("awake");
    }

    template <class Awaited>
    Routine WaitFor(Awaited awaited)
    {
        co_await awaited;
        Diary::Note("done waiting");
    }

    Routine Vanish()
    {
        // This stops the very routine that is running. It goes on to its next wait and is never
        // resumed from there.
        Owner().SetActive(false);
        Diary::Note("still running");
        co_await NextFrame();
        Diary::Note("resumed");
    }

    Routine Stumble()
    {
        co_await NextFrame();
        throw std::runtime_error("stumbled");
    }
};

class RoutineTest : public EngineTest {
protected:
    Actor& host = SceneObject::Create("Host").Add<Actor>();
    Actor& guest = SceneObject::Create("Guest").Add<Actor>();
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitAndFollowsGameTime)
{
    // Without a wait the routine is over before StartRoutine returns, so the handle is already
    // empty.
    EXPECT_FALSE(host.StartRoutine(host.Nap(0)));
    Diary::Take();

    Time::SetScale(0.5f);
    const RoutineHandle nap = host.StartRoutine(host.Nap(0.5f));
    // At half speed, 0.5 seconds of game time take 60 frames of a sixtieth of a second; after 59
    // it still sleeps.
    Frames(59);
    EXPECT_THAT(Diary::Take(), ElementsAre("asleep"));
    Frames();
    EXPECT_THAT(Diary::Take(), ElementsAre("awake", "Host tidies"));
    EXPECT_FALSE(nap);
}

TEST_F(RoutineTest, AStoppedOneTidiesUpAndItsWaiterGoesOn)
{
    const RoutineHandle nap = guest.StartRoutine(guest.Nap(9));
    host.StartRoutine(host.WaitFor(nap));
    nap.Stop();
    // Stop tidies up at once, but the waiter goes on only in the next frame, not from inside Stop.
    EXPECT_THAT(Diary::Take(), ElementsAre("asleep", "Guest tidies"));
    Frames();
    EXPECT_THAT(Diary::Take(), ElementsAre("done waiting"));
}

TEST_F(RoutineTest, NeverResumesOnceItsComponentIsDestroyedWhoeverStartedIt)
{
    const RoutineHandle started = host.StartRoutine(guest.Nap(0.1f));
    host.StartRoutine(host.WaitFor(guest.Nap(0.1f)));
    Routine notYetStarted = guest.Nap(0);
    Diary::Take();

    guest.Owner().Destroy();
    Wait(1);
    EXPECT_FALSE(started);
    EXPECT_FALSE(host.StartRoutine(std::move(notYetStarted)));
    // Both naps of the guest end with it, the one the host started and the one the host waits for.
    // The host's own routine survives and goes on. The routine that had not started notes nothing.
    EXPECT_THAT(Diary::Take(), ElementsAre("Guest tidies", "Guest tidies", "done waiting"));
}

TEST_F(RoutineTest, DeactivatingStopsItButFromInsideItRunsOnToItsNextWait)
{
    host.StartRoutine(host.Nap(0.1f));
    EXPECT_FALSE(host.StartRoutine(host.Vanish()));
    host.Owner().SetActive(true);
    Wait(1);
    // Activating the host again brings neither routine back: there is no "awake" and no "resumed".
    EXPECT_THAT(Diary::Take(), ElementsAre("asleep", "Host tidies", "still running"));
}

TEST_F(RoutineTest, AConditionMayStopTheRoutineThatWaitsForIt)
{
    RoutineHandle waiter;
    waiter = host.StartRoutine(host.WaitFor(Until([&] {
        // The condition may be asked while StartRoutine is still running and the handle is empty.
        // The answer is kept in a local, because stopping the routine may also end the condition
        // that belongs to it.
        const bool started = bool(waiter);
        waiter.Stop();
        return started;
    })));
    Frames();
    EXPECT_FALSE(waiter);
    EXPECT_THAT(Diary::Take(), ElementsAre());
}

TEST_F(RoutineTest, AnExceptionEndsItsCallersAndNothingElse)
{
    // The exception passes from the guest's routine into the host's waiting one and ends both. The
    // other routine of the host still finishes.
    host.StartRoutine(host.WaitFor(guest.Stumble()));
    host.StartRoutine(host.WaitFor(NextFrame()));
    Frames();
    EXPECT_TRUE(TakeError("stumbled"));
    EXPECT_THAT(Diary::Take(), ElementsAre("done waiting"));
}

} // namespace
} // namespace tapgrove

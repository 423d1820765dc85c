/*
 * Links routines that await each other into a chain on one Fiber, whose leaf is the innermost of
 * them. Awaiting a routine moves the leaf down to it, and its end moves the leaf back to the
 * caller, where await_resume rethrows what it threw.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Time.h"
#include "engine/scene/Scheduler.h"

namespace tapgrove {
namespace {

/// Frame lengths are floats, so sixty of them fall a hair short of a second.
constexpr double ClockTolerance = 1e-6;

} // namespace

bool Routine::await_ready() const
{
    // An empty routine, or one whose component is gone, counts as finished, so its caller goes on
    // at once.
    return !frame || (frame.promise().hasSubject && !frame.promise().subject);
}

std::coroutine_handle<> Routine::await_suspend(Frame caller)
{
    promise_type& promise = frame.promise();
    promise.caller = caller;
    promise.fiber = caller.promise().fiber;
    promise.fiber->leaf = frame;
    caller.promise().callee = this;
    return frame;
}

void Routine::await_resume() const
{
    if (frame && frame.promise().exception)
        std::rethrow_exception(frame.promise().exception);
}

void Routine::Reset()
{
    if (frame)
        std::exchange(frame, {}).destroy();
}

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame finished) const noexcept
{
    const Frame caller = finished.promise().caller;
    // The outermost routine has no caller, so control returns to whoever resumed it.
    if (!caller)
        return std::noop_coroutine();
    caller.promise().callee = nullptr;
    caller.promise().fiber->leaf = caller;
    return caller;
}

void Wait::await_suspend(Routine::Frame waiter) const
{
    waiter.promise().fiber->wait = this;
}

ClockWait::ClockWait(double (*clock)(), double seconds)
    : clock(clock), end(clock() + seconds - ClockTolerance), startFrame(Time::FrameCount())
{}

bool ClockWait::IsOver() const
{
    // The frame check makes a wait of 0 seconds, such as NextFrame, last into a later frame
    // although its end has already passed.
    return clock() >= end && Time::FrameCount() > startFrame;
}

NextFrame::NextFrame() : ClockWait(Time::RealNow, 0) {}

Seconds::Seconds(double seconds) : ClockWait(Time::Now, seconds) {}

RealSeconds::RealSeconds(double seconds) : ClockWait(Time::RealNow, seconds) {}

RoutineHandle::operator bool() const
{
    return fiber && !fiber->stopped;
}

void RoutineHandle::Stop() const
{
    if (fiber)
        Scheduler::Stop(*fiber);
}

} // namespace tapgrove

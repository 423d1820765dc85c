#include "engine/scene/Scheduler.h"

#include "engine/core/Log.h"

namespace tapgrove {

RoutineHandle Scheduler::Start(Component& host, Routine routine)
{
    RoutineHandle handle;
    if (routine.await_ready())
        return handle;

    Fiber& fiber = *fibers.emplace_back(std::make_unique<Fiber>(host, std::move(routine)));
    fiber.leaf = fiber.root.frame;
    fiber.leaf.promise().fiber = &fiber;
    ++host.routineCount;
    handle.fiber = fiber;
    ResumeIfDue(fiber);
    return handle;
}

void Scheduler::ResumeDue()
{
    // Routines started on the way join the end of the list, and have already had their turn.
    for (std::size_t i = 0, count = fibers.size(); i < count; ++i) {
        if (!fibers[i]->stopped)
            ResumeIfDue(*fibers[i]);
    }
    std::erase_if(fibers, [](const auto& fiber) { return fiber->stopped; });
}

void Scheduler::ResumeIfDue(Fiber& fiber)
{
    // The wait lives in the routine, so its condition counts as executing too: it may stop the routine.
    fiber.executing = true;
    try {
        if ((!fiber.wait || fiber.wait->IsOver()) && !fiber.stopped) {
            fiber.wait = nullptr;
            fiber.leaf.resume();
        }
        if (fiber.root.frame.done()) {
            fiber.root.await_resume();
            Stop(fiber);
        }
    } catch (...) {
        Log::CurrentException();
        Stop(fiber);
    }
    fiber.executing = false;
    if (fiber.stopped)
        fiber.root.Reset();
}

void Scheduler::Stop(Fiber& fiber)
{
    if (std::exchange(fiber.stopped, true))
        return;
    if (fiber.host)
        --fiber.host->routineCount;
    if (!fiber.executing)
        fiber.root.Reset();
}

void Scheduler::StopAll(const Component& host)
{
    for (std::size_t i = 0, count = fibers.size(); i < count && host.routineCount > 0; ++i) {
        if (fibers[i]->host.Get() == &host)
            Stop(*fibers[i]);
    }
}

void Scheduler::StopDoomed()
{
    // NOLINTNEXTLINE(modernize-loop-convert): a destructor may start a routine.
    for (std::size_t i = 0; i < fibers.size(); ++i) {
        Fiber& fiber = *fibers[i];
        if (fiber.stopped)
            continue;
        if (fiber.host->IsDoomed())
            Stop(fiber);
        else
            DropDoomedPart(fiber);
    }
}

void Scheduler::DropDoomedPart(Fiber& fiber)
{
    for (Routine* routine = &fiber.root; routine; routine = routine->frame.promise().callee) {
        const Routine::promise_type& promise = routine->frame.promise();
        if (!promise.hasSubject || (promise.subject && !promise.subject->IsDoomed()))
            continue;
        if (!promise.caller)
            return Stop(fiber);

        fiber.leaf = promise.caller;
        fiber.leaf.promise().callee = nullptr;
        fiber.wait = nullptr;
        // Moved out first, in case one of its destructors stops the whole fiber.
        const Routine dropped = std::move(*routine);
        return;
    }
}

} // namespace tapgrove

#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace tapgrove {

/// A started routine with the routines that it is awaiting, one inside the other.
class Fiber final : public Object {
public:
    Fiber(Component& host, Routine root) : host(host), root(std::move(root)) {}

    Ref<Component> host;
    Routine root;
    /// The innermost routine and what it waits for; with no wait it goes on at the next chance.
    Routine::Frame leaf;
    const Wait* wait = nullptr;
    bool executing = false;
    bool stopped = false;
};

/// Resumes the started routines, in the order they were started.
class Scheduler {
public:
    RoutineHandle Start(Component& host, Routine routine);
    void ResumeDue();

    static void Stop(Fiber& fiber);
    void StopAll(const Component& host);
    /// Stops the routines that doomed components host or are the subject of, while those are still there for the
    /// routines' destructors.
    void StopDoomed();

private:
    static void ResumeIfDue(Fiber& fiber);
    static void DropDoomedPart(Fiber& fiber);

    std::vector<std::unique_ptr<Fiber>> fibers;
};

} // namespace tapgrove

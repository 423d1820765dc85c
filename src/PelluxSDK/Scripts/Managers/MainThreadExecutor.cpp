/*
 * Collects actions from any thread in one locked queue and runs them on the main thread at the
 * next update.
 */
#include "PelluxSDK/Scripts/Managers/MainThreadExecutor.h"

#include "engine/core/AppLocal.h"

#include <atomic>
#include <mutex>

namespace tapgrove::Pellux {

namespace {

struct Queue {
    std::mutex mutex;
    std::vector<Action> adEventsQueue;
    /// Spares a frame with nothing to do the lock.
    std::atomic<bool> adEventsQueueEmpty = true;
};

} // namespace

void MainThreadExecutor::OpenQueue()
{
    AppLocal<Queue>();
}

void MainThreadExecutor::Execute(Action action)
{
    Queue& queue = AppLocal<Queue>();
    const std::lock_guard lock(queue.mutex);
    queue.adEventsQueue.push_back(std::move(action));
    queue.adEventsQueueEmpty = false;
}

void MainThreadExecutor::Invoke(const Event<>* eventParam)
{
    if (eventParam)
        Execute(Action::Unbound([event = *eventParam] { event.Raise(); }));
}

void MainThreadExecutor::OnUpdate()
{
    Queue& queue = AppLocal<Queue>();
    // Read without the lock; an action missed at this moment is run by a later update.
    if (queue.adEventsQueueEmpty)
        return;

    // The batch is swapped out and run unlocked, so an action may itself call `Execute`; what it
    // adds waits for the next update.
    std::vector<Action> actions;
    {
        const std::lock_guard lock(queue.mutex);
        actions.swap(queue.adEventsQueue);
        queue.adEventsQueueEmpty = true;
    }
    for (const Action& action : actions)
        action();
}

} // namespace tapgrove::Pellux

/*
 * Runs jobs on background threads, at moments that the caller of `Dispatch` decides. `Queue` only
 * stores a job; `Dispatch` gives it a due time and starts what is due, on the shared thread or on
 * one of its own. `unfinished` counts started jobs until `Execute` ends them, and `Settle` waits
 * for it to reach zero.
 */
#include "engine/platform/Workers.h"

#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace tapgrove::Workers {
namespace {

class Pool {
public:
    Pool() = default;
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    ~Pool() { Shutdown(); }

    void Queue(double seconds, bool apart, Job job)
    {
        const std::lock_guard lock(mutex);
        // Checked under the mutex, so no job slips in after `Shutdown` has set the flag.
        if (!stopping)
            queued.push_back({seconds, apart, std::move(job)});
    }

    void Dispatch(double now)
    {
        const std::lock_guard lock(mutex);
        // A delay counts from this dispatch: a job queued with 2 seconds and dispatched at 10 is
        // due at 12. Jobs due at the same time keep their order.
        for (Entry& entry : queued)
            timed.emplace(entry.seconds > 0 ? now + entry.seconds : now, std::move(entry));
        queued.clear();
        for (; !timed.empty() && timed.begin()->first <= now; timed.erase(timed.begin()))
            Start(std::move(timed.begin()->second));
        // Only finished threads are dropped. Destroying the future of a running one would block
        // here with the mutex held, which its `Execute` needs in order to end.
        std::erase_if(apartThreads, [](const std::future<void>& thread) {
            return thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
    }

    void Settle()
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return unfinished == 0 || stopping; });
    }

    void Shutdown()
    {
        {
            // Under the mutex, so a waiting thread cannot miss the change between its check and
            // its sleep.
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        changed.notify_all();
        // Joined without the mutex, since a job that is ending takes it in `Execute`. A second
        // call finds nothing to join, so the destructor may repeat this.
        if (sharedThread.joinable())
            sharedThread.join();
        apartThreads.clear();
        queued.clear();
        timed.clear();
        started.clear();
    }

    // Atomic because `IsStopping` reads it without the mutex.
    std::atomic<bool> stopping = false;

private:
    struct Entry {
        double seconds;
        bool apart;
        Job job;
    };

    // Needs the mutex held: a fast job then cannot lower `unfinished` before it is raised at the
    // end.
    void Start(Entry entry)
    {
        if (entry.apart) {
            apartThreads.push_back(std::async(std::launch::async, &Pool::Execute, this, std::move(entry.job)));
        } else {
            if (!sharedThread.joinable())
                sharedThread = std::thread(&Pool::Serve, this);
            started.push_back(std::move(entry.job));
            changed.notify_all();
        }
        ++unfinished;
    }

    void Serve()
    {
        for (;;) {
            std::unique_lock lock(mutex);
            changed.wait(lock, [this] { return !started.empty() || stopping; });
            // Comes before taking a job, so those still in `started` are dropped at shutdown.
            if (stopping)
                return;
            Job job = std::move(started.front());
            started.pop_front();
            // A job may queue others, which takes the same mutex.
            lock.unlock();
            Execute(std::move(job));
        }
    }

    void Execute(Job job)
    {
        Log::Guarded(job);
        // Destroys what the job captured before it counts as ended, so `Settle` waits for that
        // too.
        job = nullptr;
        const std::lock_guard lock(mutex);
        --unfinished;
        changed.notify_all();
    }

    std::mutex mutex;
    std::condition_variable changed;
    /// A job moves through these three: until the next dispatch, until it is due, until the shared thread is free.
    std::vector<Entry> queued;
    std::multimap<double, Entry> timed;
    std::deque<Job> started;
    int unfinished = 0;

    std::thread sharedThread;
    /// Destroying one waits for its thread.
    std::vector<std::future<void>> apartThreads;
};

} // namespace

void Run(Job job)
{
    RunAfter(0, std::move(job));
}

void RunAfter(double seconds, Job job)
{
    AppLocal<Pool>().Queue(seconds, false, std::move(job));
}

void RunApart(Job job)
{
    AppLocal<Pool>().Queue(0, true, std::move(job));
}

bool IsStopping()
{
    return AppLocal<Pool>().stopping;
}

void Dispatch()
{
    AppLocal<Pool>().Dispatch(Time::RealNow());
}

void Settle()
{
    AppLocal<Pool>().Settle();
}

void Shutdown()
{
    AppLocal<Pool>().Shutdown();
}

} // namespace tapgrove::Workers

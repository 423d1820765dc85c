/*
 * Runs jobs on worker threads and checks their order, their errors and what becomes of them when
 * the app ends.
 */
#include "engine/platform/Workers.h"

#include "support/EngineTest.h"

#include <atomic>
#include <thread>

namespace tapgrove {
namespace {

using WorkersThreadTest = EngineTest;

TEST_F(WorkersThreadTest, JobsRunElsewhereInTheOrderOfTheAppsClock)
{
    std::string order;
    std::thread::id worker;
    // The later job is queued first, so "cd" at the end shows that due time decides and not the
    // order of the calls.
    Workers::RunAfter(2, [&] { order += 'd'; });
    Workers::RunAfter(1, [&] { order += 'c'; });
    Workers::Run([] { throw std::runtime_error("a job failed"); });
    Workers::Run([&] {
        worker = std::this_thread::get_id();
        order += 'a';
        Workers::Run([&] { order += 'b'; });
    });

    Wait(0.9);
    EXPECT_EQ(order, "ab");
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_TRUE(TakeError("a job failed"));
    // The clock now stands at 2.1 seconds, past both delays.
    Wait(1.2);
    EXPECT_EQ(order, "abcd");
}

TEST_F(WorkersThreadTest, TheAppsEndWaitsForRunningJobsAndDropsTheRest)
{
    std::atomic<int> ran = 0;
    Workers::RunAfter(1, [&] { ran += 10; });
    Workers::RunApart([&] {
        while (!Workers::IsStopping())
            std::this_thread::yield();
        // The app is already stopping, so this job is dropped like the delayed one. A count of 1
        // means that the running job was awaited; 0 or more than 10 would show a failure.
        Workers::Run([&] { ran += 10; });
        ++ran;
    });
    Workers::Dispatch();

    Restart();
    Wait(2);
    EXPECT_EQ(ran, 1);
}

} // namespace
} // namespace tapgrove

#pragma once

#include <functional>

/// Jobs for other threads. A job starts only at a `Dispatch`, so that the app's clock, real or virtual, decides when.
/// It must not touch objects, references or app-local state, but it may queue further jobs. What it throws is logged.
namespace tapgrove::Workers {

using Job = std::function<void()>;

/// For short jobs: they share one thread and run in order.
void Run(Job job);
/// The same, once `Time::RealNow()` has moved on by `seconds`.
void RunAfter(double seconds, Job job);
/// For a job that blocks: it gets a thread of its own, and must end soon after `IsStopping()` turns true.
void RunApart(Job job);
bool IsStopping();

/// For the engine, at the end of each frame: starts the jobs that are due.
void Dispatch();
/// For a virtual clock, between frames: waits until every started job has ended.
void Settle();
/// For the engine, when the app ends and before its objects go: drops the jobs that have not begun, waits for those
/// that have, and refuses new ones.
void Shutdown();

} // namespace tapgrove::Workers

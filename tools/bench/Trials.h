#pragma once

#include <nlohmann/json_fwd.hpp>

/// The measurements of the game. Each is meant to have a process to itself. Times are in milliseconds, memory in MiB.
namespace tapgrove::Trials {

/// Starts the app as the game's `main` does: "firstFrameAt".
nlohmann::json Start();

/// One night on the field with so many humans: "meanFrame", "worstFrame", "frames" and "peakMemory".
nlohmann::json Night(int humans);

/// The sensible bot plays from the splash until it has won a run; if not `whole`, only up to the opening pick:
/// "frames", "meanFrame", "worstFrame", "worstFrameAt", "eachFrame" and the runs' "endings".
nlohmann::json Run(bool whole);

/// So many runs, won or lost: their "endings", and the "memory" after each.
nlohmann::json Creep(int runs, bool whole);

/// The field in a minimised window, on the real clock: "cpuShare", of one core, over all threads.
nlohmann::json Minimised(double seconds);

} // namespace tapgrove::Trials

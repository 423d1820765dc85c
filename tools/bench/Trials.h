#pragma once

#include <nlohmann/json_fwd.hpp>

/// The measurements of the game. Each is meant to have a process to itself. Times are in milliseconds, memory in MiB.
namespace tapgrove::Trials {

/// Starts the app as the game's `main` does: "firstFrameAt".
nlohmann::json Start();

/// One night on the field with so many humans: "meanFrame", "worstFrame", "frames" and "peakMemory".
nlohmann::json Night(int humans);

/// Plays runs through the screen, from the splash, each to its result or for at most so many waves. Of them all:
/// "worstFrame", "worstFrameAt", "meanFrame", "frames" and "wins"; after each run: "memory".
nlohmann::json Runs(int count, int mostWaves);

/// The field in a minimised window, on the real clock: "cpuShare", of one core, over all threads.
nlohmann::json Minimised(double seconds);

} // namespace tapgrove::Trials

#pragma once

namespace tapgrove {

/// How much is measured.
struct BenchPlan {
    /// A few seconds' worth, to see that everything works. Its figures mean little.
    static BenchPlan Quick() { return {1, 1, 20, 3, false, 0.2}; }

    /// Whatever else runs on the machine can only add time, so of the repeats the least is taken, on both sides.
    int repeats = 5;
    int startRepeats = 15;
    int floorFrames = 600;
    int creepRuns = 20;
    bool wholeRuns = true;
    double minimisedSeconds = 4;
};

/// Measures the game and the floor in child processes, and prints a table and then the ratios as one line of JSON.
void PrintReport(const BenchPlan& plan);

} // namespace tapgrove

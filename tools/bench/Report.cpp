/*
 * Measures the game against a bare SDL program and judges the ratios. Each measurement is a child
 * process started through RunChild, whose JSON holds the figures. Repeated figures pass through
 * Least, which drops what other load has added, while the creep and minimised trials run once.
 * PrintReport then divides the pairs, prints a table and ends with the ratios as JSON. Progress
 * goes to standard error, which leaves standard output to the report.
 */
#include "bench/Report.h"

#include "bench/Child.h"
#include "engine/core/Strings.h"
#include "engine/platform/Folders.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace tapgrove {
namespace {

using nlohmann::json;

constexpr int Crowd = 500;
constexpr int Few = 50;

/// The least of the values that it was shown.
struct Least {
    void Add(double another) { value = std::min(value, another); }

    // Starts at infinity, so that the first value shown replaces it.
    double value = std::numeric_limits<double>::infinity();
};

/// Every repeat plays the same run, so a frame that is slow only in some of them was held up by the machine.
struct LeastByFrame {
    // Repeats of 4, 9, 4 and 5, 4, 4 ms leave 4, 4, 4, so Worst gives 4 although the repeats
    // themselves peaked at 9 and 5. A longer repeat lengthens the list.
    void Add(const std::vector<double>& repeat)
    {
        frames.resize(std::max(frames.size(), repeat.size()));
        for (std::size_t i = 0; i < repeat.size(); ++i)
            frames[i].Add(repeat[i]);
    }

    double Worst() const
    {
        double worst = 0;
        for (const Least& frame : frames)
            worst = std::max(worst, frame.value);
        return worst;
    }

    std::vector<Least> frames;
};

struct Row {
    const char* key;
    std::string what;
    const char* unit;
    double measured;
    double reference;
    double limit;
};

json Floor(int units, int frames)
{
    return RunChild({"bench_floor", Folders::ShippedContent(), std::to_string(units), std::to_string(frames)});
}

json Night(int humans)
{
    return RunChild({"bench", "night", std::to_string(humans)});
}

// Both insertions are at the front, so the later one leads: run becomes bench --quick run.
json PlayRuns(const BenchPlan& plan, std::vector<std::string> trial)
{
    if (!plan.wholeRuns)
        trial.insert(trial.begin(), "--quick");
    trial.insert(trial.begin(), "bench");
    return RunChild(std::move(trial));
}

// Both times come from the same monotonic clock, in milliseconds, so the difference includes
// spawning the process.
double StartUp(const json& child)
{
    return child.at("firstFrameAt").get<double>() - child.at("startedAt").get<double>();
}

void Say(std::string_view doing)
{
    fmt::print(stderr, "Measuring {}...\n", doing);
}

} // namespace

void PrintReport(const BenchPlan& plan)
{
    // The two sides take turns, so that both meet the same load.
    Say("the start");
    Least start, floorStart;
    for (int i = 0; i < plan.startRepeats; ++i) {
        // One measured frame is enough, as only the time of the first frame is read.
        floorStart.Add(StartUp(Floor(Few, 1)));
        start.Add(StartUp(RunChild({"bench", "start"})));
    }

    Say("nights and whole runs");
    Least floorFrame, floorMemory, crowdFrame, crowdWorstFrame, fewFrame, fewMemory, worstFrame;
    LeastByFrame runFrames;
    // These keep the last repeat for the closing lines, so plan.repeats must be at least 1.
    json floor, run;
    for (int i = 0; i < plan.repeats; ++i) {
        floor = Floor(Crowd, plan.floorFrames);
        floorFrame.Add(floor.at("meanFrame"));
        const json crowd = Night(Crowd);
        crowdFrame.Add(crowd.at("meanFrame"));
        crowdWorstFrame.Add(crowd.at("worstFrame"));

        floorMemory.Add(Floor(Few, plan.floorFrames).at("peakMemory"));
        const json few = Night(Few);
        fewFrame.Add(few.at("meanFrame"));
        fewMemory.Add(few.at("peakMemory"));

        run = PlayRuns(plan, {"run"});
        runFrames.Add(run.at("eachFrame"));
        worstFrame.Add(run.at("worstFrame"));
    }

    Say(fmt::format("{} runs in one process", plan.creepRuns));
    // The memory list has one entry for each run, and the table reads index 1, so creepRuns must
    // be at least 2.
    const json runs = PlayRuns(plan, {"creep", std::to_string(plan.creepRuns)});
    Say("a minimised window");
    const json minimised = RunChild({"bench", "minimised", std::to_string(plan.minimisedSeconds)});

    // A row is met while measured / reference is at most the limit: 10 ms against 2.5 ms gives 4,
    // within 5. For growth, ten times the humans may cost eleven times the frame, little more than
    // in proportion.
    const Row rows[] = {
        {"frame500", "night frame, 500 humans : floor", "ms", crowdFrame.value, floorFrame.value, 5},
        {"growth", "night frame, 500 humans : 50", "ms", crowdFrame.value, fewFrame.value, 11},
        {"spike", "worst frame of a run : floor", "ms", worstFrame.value, floorFrame.value, 25},
        {"firstFrame", "start to first frame : floor", "ms", start.value, floorStart.value, 1.4},
        {"memory", "peak, 50 humans : floor", "MiB", fewMemory.value, floorMemory.value, 1.5},
        {"creep", fmt::format("after {} runs : after 2", plan.creepRuns), "MiB", runs.at("memory").back(),
         runs.at("memory").at(1), 1.05},
    };
    fmt::print("{:<12}{:<33}{:>8}{:>10}{:>12}{:>9}\n", "key", "what", "game", "against", "ratio", "at most");
    nlohmann::ordered_json ratios;
    for (const Row& row : rows) {
        const double ratio = row.measured / row.reference;
        // Kept to three decimals, so 1.23456 becomes 1.235. The verdict below uses the unrounded
        // ratio.
        ratios[row.key] = std::round(ratio * 1000) / 1000;
        fmt::print("{:<12}{:<33}{:>8.2f}{:>10.2f} {:<4}{:>7.2f}{:>9}  {}\n", row.key, row.what, row.measured,
                   row.reference, row.unit, ratio, row.limit, ratio <= row.limit ? "met" : "MISSED");
    }

    fmt::print("\nSDL drew with \"{}\". The timed play had {} frames, of {:.2f} ms on average: {}.\n",
               floor.at("renderer").get<std::string>(), run.at("frames").get<int>(), run.at("meanFrame").get<double>(),
               Join(run.at("endings").get<std::vector<std::string>>(), "; "));
    fmt::print("With each frame at its quickest of the repeats, its worst took {:.2f} ms, {:.1f} times the floor's.\n",
               runFrames.Worst(), runFrames.Worst() / floorFrame.value);
    fmt::print("The worst frame of the night with 500 humans took {:.2f} ms.\n", crowdWorstFrame.value);
    fmt::print("Minimised, the game used {:.2f} % of one core.\n\n", 100 * minimised.at("cpuShare").get<double>());
    fmt::print("{}\n", ratios.dump());
}

} // namespace tapgrove
